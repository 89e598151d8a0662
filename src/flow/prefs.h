// Prefs: the player's progress (current selection, unlocks, best moves, stars, the continue point) in clear
// entries of the settings store. Every accessor reads or writes the store at once; a stored number outside what
// its entry can hold reads as the entry's default (PlayerPrefs::GetIntInRange).
#pragma once

#include <string>

namespace flow {

class Prefs {
 public:
  // The largest values the entries can hold: a best move count beyond any a board needs, three stars, and the
  // larger of the two comeback bonuses drawn.
  static constexpr int kMaxMoves = 99999;
  static constexpr int kMaxStars = 3;
  static constexpr int kMaxComebackBonus = 15;

  static std::string currentMode();
  static void SetCurrentMode(const std::string& mode);
  // 0..NUMWORLD: NUMWORLD past the last level of the last world (the screens play that last level then).
  static int currentWorld();
  static void SetCurrentWorld(int world);
  static int currentLevel();
  static void SetCurrentLevel(int level);

  // The frontier level u of a mode and world: 0..u-1 passed, u open, above u locked (60 when all are passed).
  static int GetUnlockedLevel(const std::string& mode, int world);
  static void SetUnlockedLevel(const std::string& mode, int world, int value);
  static int unlockedLevel();  // for the current mode and world
  static void SetUnlockedLevel(int value);

  // Fewest moves of the current mode, world and level; -1 when never completed.
  static int bestMove();
  static void SetBestMove(int moves);

  // Stars of the latest completion; the mode is always the current mode.
  static int GetNumStar(int world, int level);
  static void SetNumStar(int world, int level, int numStar);

  // World 0 is always unlocked; another world only when its entry reads exactly 1.
  static void UnlockWorld(const std::string& mode, int world);
  static bool IsWorldUnlocked(const std::string& mode, int world);

  static std::string continuePlayMode();  // "Star" on a fresh install
  static void SetContinuePlayMode(const std::string& mode);
  static int continuePlayWorld();
  static void SetContinuePlayWorld(int world);
  static int continuePlayLevel();
  static void SetContinuePlayLevel(int level);

  static int noti3Ruby();
  static void SetNoti3Ruby(int v);
  static int noti4Ruby();
  static void SetNoti4Ruby(int v);
  static int noti5Ruby();
  static void SetNoti5Ruby(int v);
  static int noti6Ruby();
  static void SetNoti6Ruby(int v);
  static int noti7Ruby();
  static void SetNoti7Ruby(int v);

  // Key formulas, shared with tests and the developer switches.
  static std::string UnlockedLevelKey(const std::string& mode, int world);
  static std::string BestMoveKey(const std::string& mode, int world, int level);
  static std::string NumStarKey(const std::string& mode, int world, int level);
  static std::string UnlockWorldKey(const std::string& mode, int world);
};

// Three key constants of the settings store.
struct PrefKeys {
  static constexpr const char* CURRENCY = "coins";
  static constexpr const char* SAVE_VERSION_CODE = "save_version_code";
  static constexpr const char* CURRENT_LEVEL = "current_level";
};

}  // namespace flow
