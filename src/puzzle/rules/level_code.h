// Level codes: a level as a short text that players type, paste or put in a link ("1-7KQ2M-...").
//
// The text is a format version, the level as one number written in Crockford's base 32 (digits and capital
// letters without I, L, O and U, so nothing reads as something else; lower case, O for 0 and I or L for 1
// are read as meant, dashes and spaces are ignored), and four check characters. A code only ever holds a
// level the game can play: one Start and one Goal, tiles the art draws, at most three stars, a hint route
// that runs from the Start to the Goal. docs/daily.md describes the format field by field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/result.h"
#include "puzzle/rules/level.h"

namespace rules {

inline constexpr char kLevelCodeVersion = '1';
// Longest text read as a code; the largest board's code is about half of it.
inline constexpr std::size_t kMaxLevelCodeText = 240;
// Highest target a code carries (the move counters show three digits).
inline constexpr int kMaxCodeTarget = 999;

// Either the code, or why the level has none ("the board has no Goal").
tp::Result<std::string> EncodeLevel(const Level& level);

// Either the level (its maps size*size entries long, openings in a fixed order), or a message for the player
// that says what is wrong with the code.
tp::Result<Level> DecodeLevel(std::string_view text);

// The code in groups of five, separated by dashes the way links carry it, or by spaces where a line may break
// between groups; reads back the same.
std::string GroupedCode(std::string_view code, char separator = '-');

// Whether a level can travel as a code; the failure says why not.
tp::Status LevelCodeFault(const Level& level);

}  // namespace rules
