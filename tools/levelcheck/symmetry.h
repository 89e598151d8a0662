// Boards that look alike: the same layout turned or mirrored, by one text shared under the 8 symmetries.
#pragma once

#include <string>

#include "puzzle/rules/level.h"

namespace levelcheck {

// `level` turned a quarter turn anticlockwise `turns` times, after a mirror left to right when `mirrored`;
// every tile's openings turn with it, and the hint route is carried along.
rules::Level Transformed(const rules::Level& level, int turns, bool mirrored);

// The smallest board signature of the eight turned and mirrored copies: equal for two levels exactly when
// one board is the other turned or mirrored (or the same).
std::string SymmetricSignature(const rules::Level& level);

}  // namespace levelcheck
