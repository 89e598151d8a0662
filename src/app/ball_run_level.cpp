// The frame-cost benchmarks' level, set up as the progress a player would have reached.
#include "app/ball_run_level.h"

#include "flow/prefs.h"

using flow::Prefs;

namespace app {
namespace {

constexpr const char* kMode = "Classic";
constexpr int kWorld = 3;   // world 4
constexpr int kLevel = 59;  // level 60, the last

}  // namespace

void PrepareBallRunLevel() {
  Prefs::SetCurrentMode(kMode);
  Prefs::SetContinuePlayMode(kMode);
  Prefs::SetCurrentWorld(kWorld);
  Prefs::SetContinuePlayWorld(kWorld);
  Prefs::SetCurrentLevel(kLevel);
  Prefs::SetContinuePlayLevel(kLevel);
  Prefs::SetUnlockedLevel(kMode, kWorld, kLevel);
  Prefs::UnlockWorld(kMode, kWorld);
}

}  // namespace app
