// The editor's level store: where an edited level lives and how it is written back, in the game's own format.
#pragma once

#include <string>

#include "platform/engine/result.h"
#include "puzzle/rules/level.h"

// The place of a level among the game's resources: mode, world and level index (from 0).
struct LevelPlace {
  LevelMode mode = LevelMode::Classic;
  int world = 0;
  int level = 0;
  // "Classic/World_2/Level_15".
  std::string ResourcePath() const { return LevelResourcePath(mode, world, level); }
  // The file the game reads it from, below the current assets folder.
  std::string FilePath() const;
  friend bool operator==(const LevelPlace&, const LevelPlace&) = default;
};

namespace level_store {

// Writes `level` to its file: first checks that the game would read the text back as the same level (so the
// editor never leaves a file the game refuses), then writes through a temporary file and a rename, then makes
// the level lookup read the new file. The failure says why nothing was written.
tp::Status Save(const Level& level, const LevelPlace& place);

}  // namespace level_store
