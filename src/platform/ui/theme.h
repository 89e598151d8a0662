// The palette of the look: the colours the renderer, the widgets, the editor and the screens share.
#pragma once

#include "platform/engine/vec.h"

namespace tp::theme {

inline constexpr Color kText = Color::Hex(0xF6F1E7);
inline constexpr Color kTextDark = Color::Hex(0x24313C);
inline constexpr Color kTextMuted = Color::Hex(0x9FB3C2);
inline constexpr Color kGold = Color::Hex(0xFFD25A);
inline constexpr Color kBackground = Color::Hex(0x0B1826);  // the canvas behind every scene
inline constexpr Color kShade = Color::Hex(0x05101A);       // dimmers and covers

}  // namespace tp::theme
