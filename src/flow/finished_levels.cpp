// FinishedLevels: the unlocked level of each mode and world is the number of its levels finished.
#include "flow/finished_levels.h"

#include <algorithm>
#include <string>

#include "flow/prefs.h"
#include "puzzle/rules/level.h"

using rules::Const;
using rules::LevelMode;
using rules::ToString;

namespace flow {

int FinishedLevels() {
  int finished = 0;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    const std::string name(ToString(mode));
    // A stored number is outside input: each world counts 0 to its level count, whatever the entry holds.
    for (int world = 0; world < Const::NUMWORLD; ++world)
      finished += std::clamp(Prefs::GetUnlockedLevel(name, world), 0, Const::NUMLEVEL);
  }
  return finished;
}

}  // namespace flow
