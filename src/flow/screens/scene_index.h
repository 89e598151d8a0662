// Build indexes of the game's scenes, as the screens load them.
#pragma once

namespace screens {

inline constexpr int kStartup = 0;
inline constexpr int kHome = 1;
inline constexpr int kWorldList = 2;
inline constexpr int kLevelGrid = 3;
inline constexpr int kGame = 4;

}  // namespace screens
