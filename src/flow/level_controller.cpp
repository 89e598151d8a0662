#include "flow/level_controller.h"

#include <algorithm>

#include "flow/c_player_prefs.h"
#include "flow/prefs.h"

namespace flow {

int LevelController::GetCurrentLevel() { return CPlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 1); }
void LevelController::SetCurrentLevel(int level) { CPlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, level); }
int LevelController::GetUnlockLevel() { return CPlayerPrefs::GetInt("unlocked_level", 1); }
void LevelController::SetUnlockLevel(int level) { CPlayerPrefs::SetInt("unlocked_level", level); }
int LevelController::GetMovedLevel() { return CPlayerPrefs::GetInt("moved_level", 1); }
void LevelController::SetMovedLevel(int value) { CPlayerPrefs::SetInt("moved_level", value); }

int LevelController::GetNumStar(int level, int defaultStar) {
  return CPlayerPrefs::GetInt("num_star_level_" + std::to_string(level), defaultStar);
}

void LevelController::SetNumStar(int level, int value) {
  // With 3 stored, a new 1 writes 3 again.
  int stored = GetNumStar(level, 0);
  CPlayerPrefs::SetInt("num_star_level_" + std::to_string(level), std::max(stored, value));
}

}  // namespace flow
