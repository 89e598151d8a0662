// Reading and writing level files (JSON, see docs/level-format.md). Faults come back as messages, never
// as exceptions or log lines: the caller decides how to report them.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/rules/level.h"

namespace rules {

// Either a level or a message naming the source and the fault ("Classic/World_0/Level_3.json: size 12 is
// outside 2..10").
struct LevelLoad {
  LevelPtr level;
  std::string error;
  bool ok() const { return level != nullptr; }
};

// `sourceName` only labels the error messages (usually the file path).
LevelLoad ParseLevel(std::string_view text, std::string_view sourceName = "level");
LevelLoad LoadLevelFile(const std::string& path);

// The file for a level below an assets/levels folder: <root>/<Mode>/World_<w>/Level_<l>.json.
std::string LevelFilePath(const std::string& levelsRoot, LevelMode mode, int world, int level);

// The same format, stable and readable: fixed field order, one maps entry per line, ends with a newline.
std::string WriteLevel(const Level& level);
// Writes through a temporary file and a rename, so a failed save never leaves half a level behind.
// Returns an error message, empty on success.
std::string SaveLevelFile(const Level& level, const std::string& path);

}  // namespace rules
