// LevelController: an older set of single-track level entries, kept encrypted; only the current-level read is used.
#pragma once

#include <string>

namespace flow {

class LevelController {
 public:
  static int GetCurrentLevel();
  static void SetCurrentLevel(int level);
  static int GetUnlockLevel();
  static void SetUnlockLevel(int level);
  static int GetMovedLevel();
  static void SetMovedLevel(int value);
  static int GetNumStar(int level, int defaultStar);
  // Keeps the larger of the stored and the new value.
  static void SetNumStar(int level, int value);
};

}  // namespace flow
