// Reading and writing level files (JSON, see docs/level-format.md). Faults come back as messages in a
// tp::Result or tp::Status, never as exceptions or log lines: the caller decides how to report them.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/result.h"
#include "puzzle/rules/level.h"

namespace rules {

// Either a level (never null) or a message naming the source and the fault ("Classic/World_0/Level_3.json:
// size 12 is outside 2..10"). `sourceName` only labels the messages (usually the file path).
tp::Result<LevelPtr> ParseLevel(std::string_view text, std::string_view sourceName = "level");
tp::Result<LevelPtr> LoadLevelFile(const std::string& path);

// The file for a level below an assets/levels folder: <root>/<Mode>/World_<w>/Level_<l>.json.
std::string LevelFilePath(const std::string& levelsRoot, LevelMode mode, int world, int level);

// The same format, stable and readable: fixed field order, one maps entry per line, ends with a newline.
std::string WriteLevel(const Level& level);
// Writes through a temporary file and a rename, so a failed save never leaves half a level behind.
tp::Status SaveLevelFile(const Level& level, const std::string& path);

}  // namespace rules
