// The 64x64 line icons: one ivory stroke width, round caps and joins.
#pragma once

#include "sprite.h"

namespace artgen {

inline constexpr int kIconSize = 64;
inline constexpr double kIconStroke = 6.0;

SpriteList Icons();

}  // namespace artgen
