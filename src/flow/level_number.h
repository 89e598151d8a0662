// The number the monetization layer gets for the current level: 1-based, counted across the mode's worlds
// (world 2, level 5 is number 65), so its per-level lists mean what a designer writes in them.
#pragma once

#include "flow/prefs.h"
#include "puzzle/rules/level.h"

namespace flow {

inline int LevelNumber(int world, int level) { return world * rules::Const::NUMLEVEL + level + 1; }
inline int CurrentLevelNumber() { return LevelNumber(Prefs::currentWorld(), Prefs::currentLevel()); }

}  // namespace flow
