// Build indexes of the game's scenes: the one list the screens, the scene builders and the app load them by.
#pragma once

namespace support::screens {

inline constexpr int kStartup = 0;
inline constexpr int kHome = 1;
inline constexpr int kWorldList = 2;
inline constexpr int kLevelGrid = 3;
inline constexpr int kGame = 4;   // reloaded for every level
inline constexpr int kEditor = 5;  // the level editor: opened by --editor, never by a screen
inline constexpr int kDaily = 6;   // the daily puzzle: today's, the calendar, and levels opened from codes

}  // namespace support::screens
