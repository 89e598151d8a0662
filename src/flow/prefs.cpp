// Prefs: the progress entries of the settings store and their key formulas.
#include "flow/prefs.h"

#include <set>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "puzzle/rules/level.h"

using tp::PlayerPrefs;
using rules::Const;
using rules::LevelMode;
using rules::ToString;

namespace flow {

namespace {
// Longer than any mode name ("Classic", "Star") by far; a longer stored text is damage, and reading it into
// every key the screens build would stall the game.
constexpr std::size_t kMaxModeNameBytes = 32;

// Only the length is checked: a text of 32 bytes or fewer comes back as stored, even if it names
// no mode. A longer one yields `def`, while the entry itself stays untouched, so later reads fall
// back again.
std::string ReadModeName(const std::string& key, const std::string& def) {
  std::string mode = PlayerPrefs::GetString(key, def);
  if (mode.size() <= kMaxModeNameBytes) return mode;
  static std::set<std::string> told;  // one line per entry and run, not one per read
  // insert reports true only when the key was not in the set yet, which limits the warning to the
  // first bad read of that entry.
  if (told.insert(key).second) {
    tp::Log::Warning("settings entry \"" + key + "\" holds " + std::to_string(mode.size()) +
                     " bytes, longer than any mode name; using \"" + def + "\"");
  }
  return def;
}

// Join("unlock_world_", "Star", 2) gives "unlock_world_Star_2". The result is the name progress is
// stored under, so a changed format would no longer find entries already saved.
std::string Join(const std::string& prefix, const std::string& mode, int a) {
  return prefix + mode + "_" + std::to_string(a);
}
// Builds on the three-part form: ("num_star_", "Classic", 0, 5) gives "num_star_Classic_0_5".
std::string Join(const std::string& prefix, const std::string& mode, int a, int b) {
  return Join(prefix, mode, a) + "_" + std::to_string(b);
}
}  // namespace

std::string Prefs::UnlockedLevelKey(const std::string& mode, int world) { return Join("unlocked_level_", mode, world); }
std::string Prefs::BestMoveKey(const std::string& mode, int world, int level) {
  return Join("best_move_", mode, world, level);
}
std::string Prefs::NumStarKey(const std::string& mode, int world, int level) {
  return Join("num_star_", mode, world, level);
}
std::string Prefs::UnlockWorldKey(const std::string& mode, int world) { return Join("unlock_world_", mode, world); }

std::string Prefs::currentMode() { return ReadModeName("currentMode", std::string(ToString(LevelMode::Classic))); }
void Prefs::SetCurrentMode(const std::string& mode) { PlayerPrefs::SetString("currentMode", mode); }
// The upper bound is NUMWORLD itself, not NUMWORLD - 1, because the position past the last world
// is a legal value here; currentLevel stops at its last index.
int Prefs::currentWorld() { return PlayerPrefs::GetIntInRange("currentWorld", 0, Const::NUMWORLD, 0); }
void Prefs::SetCurrentWorld(int world) { PlayerPrefs::SetInt("currentWorld", world); }
int Prefs::currentLevel() { return PlayerPrefs::GetIntInRange("currentLevel", 0, Const::NUMLEVEL - 1, 0); }
void Prefs::SetCurrentLevel(int level) { PlayerPrefs::SetInt("currentLevel", level); }

// NUMLEVEL is accepted as the frontier of a finished world; a number above it falls back to 0, so
// only the first level is open.
int Prefs::GetUnlockedLevel(const std::string& mode, int world) {
  return PlayerPrefs::GetIntInRange(UnlockedLevelKey(mode, world), 0, Const::NUMLEVEL, 0);
}
// Stores the value as given, without comparing it with the old one: a lower value moves the
// frontier back.
void Prefs::SetUnlockedLevel(const std::string& mode, int world, int value) {
  PlayerPrefs::SetInt(UnlockedLevelKey(mode, world), value);
}
int Prefs::unlockedLevel() { return GetUnlockedLevel(currentMode(), currentWorld()); }
void Prefs::SetUnlockedLevel(int value) { SetUnlockedLevel(currentMode(), currentWorld(), value); }

// The range starts at -1 so that the "never completed" mark is itself a valid entry; a stored
// 100000 exceeds kMaxMoves and also reads as -1.
int Prefs::bestMove() {
  return PlayerPrefs::GetIntInRange(BestMoveKey(currentMode(), currentWorld(), currentLevel()), -1, kMaxMoves, -1);
}
// Overwrites without looking at the previous count, so the caller compares with bestMove() first.
// The entry is picked by the current selection, which must already be set to the level played.
void Prefs::SetBestMove(int moves) {
  PlayerPrefs::SetInt(BestMoveKey(currentMode(), currentWorld(), currentLevel()), moves);
}

// World and level come from the caller but the mode from the store, so the same arguments address
// another entry after SetCurrentMode. A stored 4 reads as 0 stars, not as 3.
int Prefs::GetNumStar(int world, int level) {
  return PlayerPrefs::GetIntInRange(NumStarKey(currentMode(), world, level), 0, kMaxStars, 0);
}
void Prefs::SetNumStar(int world, int level, int numStar) {
  PlayerPrefs::SetInt(NumStarKey(currentMode(), world, level), numStar);
}

void Prefs::UnlockWorld(const std::string& mode, int world) { PlayerPrefs::SetInt(UnlockWorldKey(mode, world), 1); }
// World 0 returns before the store is consulted, so it is open even with no entries at all.
bool Prefs::IsWorldUnlocked(const std::string& mode, int world) {
  if (world == 0) return true;
  const std::string key = UnlockWorldKey(mode, world);
  return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key, 0) == 1;
}

// Kept apart from the current selection: changing the current mode, world or level leaves the
// continue point alone, and the default mode differs too.
std::string Prefs::continuePlayMode() { return ReadModeName("continue_play_mode", std::string(ToString(LevelMode::Star))); }
void Prefs::SetContinuePlayMode(const std::string& mode) { PlayerPrefs::SetString("continue_play_mode", mode); }
int Prefs::continuePlayWorld() { return PlayerPrefs::GetIntInRange("continue_play_world", 0, Const::NUMWORLD, 0); }
void Prefs::SetContinuePlayWorld(int world) { PlayerPrefs::SetInt("continue_play_world", world); }
int Prefs::continuePlayLevel() { return PlayerPrefs::GetIntInRange("continue_play_level", 0, Const::NUMLEVEL - 1, 0); }
void Prefs::SetContinuePlayLevel(int level) { PlayerPrefs::SetInt("continue_play_level", level); }

// This entry and the four below share one range: 0 to 15 reads as stored, while 16 or a negative
// number reads as 0.
int Prefs::noti3Ruby() { return PlayerPrefs::GetIntInRange("noti_3_ruby", 0, kMaxComebackBonus, 0); }
void Prefs::SetNoti3Ruby(int v) { PlayerPrefs::SetInt("noti_3_ruby", v); }
int Prefs::noti4Ruby() { return PlayerPrefs::GetIntInRange("noti_4_ruby", 0, kMaxComebackBonus, 0); }
void Prefs::SetNoti4Ruby(int v) { PlayerPrefs::SetInt("noti_4_ruby", v); }
int Prefs::noti5Ruby() { return PlayerPrefs::GetIntInRange("noti_5_ruby", 0, kMaxComebackBonus, 0); }
void Prefs::SetNoti5Ruby(int v) { PlayerPrefs::SetInt("noti_5_ruby", v); }
int Prefs::noti6Ruby() { return PlayerPrefs::GetIntInRange("noti_6_ruby", 0, kMaxComebackBonus, 0); }
void Prefs::SetNoti6Ruby(int v) { PlayerPrefs::SetInt("noti_6_ruby", v); }
int Prefs::noti7Ruby() { return PlayerPrefs::GetIntInRange("noti_7_ruby", 0, kMaxComebackBonus, 0); }
void Prefs::SetNoti7Ruby(int v) { PlayerPrefs::SetInt("noti_7_ruby", v); }

}  // namespace flow
