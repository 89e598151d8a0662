// puzzle::GetLevel: a level of the game's resources by mode, world and level, loaded once and shared.
#pragma once

#include <string>

#include "puzzle/rules/level.h"

namespace puzzle {

// Loads <assets>/levels/<Mode>/World_<w>/Level_<l>.json (indices from 0). A missing or broken file, or an
// unknown mode name, gives nullptr after one error line naming the file and the fault. A level that loaded is
// kept and handed out again as the same read-only record; whoever plays or edits it works on a copy.
rules::LevelPtr GetLevel(const std::string& levelMode, int worldIndex, int levelIndex);

// The file GetLevel reads for a level (below the current assets folder).
std::string LevelAssetPath(const std::string& levelMode, int worldIndex, int levelIndex);

// Forgets every kept level: after the editor saved one, or when a test switches assets folders.
void ClearLevelCache();

}  // namespace puzzle
