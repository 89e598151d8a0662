// The progress store: fresh-install defaults, key formulas, the world-unlock rule and the encrypted wrapper.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "flow/c_player_prefs.h"
#include "flow/level_controller.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

using flow::CPlayerPrefs;
using flow::LevelController;
using flow::Prefs;

namespace {

// Gives every test below an empty memory store, the default salt and encryption switched on. All
// three are static state shared by the whole process, so a test that changes one would otherwise
// leak into the next.
class ProgressStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);  // a fresh memory store
    CPlayerPrefs::setSalt(CPlayerPrefs::kDefaultSalt);
    CPlayerPrefs::useRijndael(true);
  }
};

TEST_F(ProgressStoreTest, FreshInstallDefaults) {
  EXPECT_EQ(Prefs::currentMode(), "Classic");
  EXPECT_EQ(Prefs::currentWorld(), 0);
  EXPECT_EQ(Prefs::currentLevel(), 0);
  EXPECT_EQ(Prefs::continuePlayMode(), "Star") << "the first play press starts Star mode";
  EXPECT_EQ(Prefs::continuePlayWorld(), 0);
  EXPECT_EQ(Prefs::continuePlayLevel(), 0);
  EXPECT_EQ(Prefs::bestMove(), -1);
  for (const char* mode : {"Classic", "Star"})
    for (int w = 0; w < 4; ++w) {
      // With nothing stored, world 0 alone is open, and this holds for each mode separately.
      EXPECT_EQ(Prefs::GetUnlockedLevel(mode, w), 0);
      EXPECT_EQ(Prefs::IsWorldUnlocked(mode, w), w == 0) << mode << " " << w;
    }
  // On the same empty store this answers 1 where Prefs::currentLevel() answers 0, so the two
  // numbers cannot be swapped for one another.
  EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
  // Stays last: a getter above that stored its default would leave an entry here.
  EXPECT_TRUE(tp::PlayerPrefs::Entries().empty()) << "reading never writes";
}

TEST_F(ProgressStoreTest, KeysJoinModeWorldAndLevel) {
  Prefs::SetCurrentMode("Star");
  Prefs::SetCurrentWorld(2);
  Prefs::SetCurrentLevel(15);
  Prefs::SetBestMove(9);
  Prefs::SetNumStar(1, 3, 2);  // world and level are arguments; the mode is the current one
  Prefs::SetUnlockedLevel("Classic", 0, 4);
  Prefs::UnlockWorld("Star", 1);
  // SetBestMove takes mode, world and level from the current settings, here Star, 2 and 15.
  // Reading with a default of 0 makes a misspelt key fail, since no expected value is 0.
  EXPECT_EQ(tp::PlayerPrefs::GetInt("best_move_Star_2_15", 0), 9);
  EXPECT_EQ(tp::PlayerPrefs::GetInt("num_star_Star_1_3", 0), 2);
  // The mode passed in wins over the current one, which is still Star.
  EXPECT_EQ(tp::PlayerPrefs::GetInt("unlocked_level_Classic_0", 0), 4);
  EXPECT_EQ(tp::PlayerPrefs::GetInt("unlock_world_Star_1", 0), 1);
}

TEST_F(ProgressStoreTest, OnlyAnEntryOfExactlyOneUnlocksAWorld) {
  struct Case { int world; int stored; bool unlocked; };
  // World 0 is open whatever its entry holds, even 0 or 5. For a later world the value is compared
  // with 1, so 2 does not count as true.
  for (Case c : {Case{1, 1, true}, Case{1, 2, false}, Case{2, 0, false}, Case{0, 0, true}, Case{0, 5, true}}) {
    tp::PlayerPrefs::SetInt(Prefs::UnlockWorldKey("Classic", c.world), c.stored);
    EXPECT_EQ(Prefs::IsWorldUnlocked("Classic", c.world), c.unlocked) << c.world << "=" << c.stored;
  }
  tp::PlayerPrefs::SetString(Prefs::UnlockWorldKey("Classic", 3), "1");
  EXPECT_FALSE(Prefs::IsWorldUnlocked("Classic", 3)) << "a text entry is not the integer 1";
}

// Pins the digest for one key under the default salt. Each entry's password comes from its own
// name, so a change to the formula or the salt would leave values already saved unreadable.
TEST_F(ProgressStoreTest, PasswordIsMd5OfKeyAndSaltInLowercaseHex) {
  EXPECT_EQ(CPlayerPrefs::PasswordFor("coins"), "a2ef66a61fd540136e712c463924dfd7");
}

TEST_F(ProgressStoreTest, EncryptedValuesRoundTripAndAreNotStoredInClear) {
  CPlayerPrefs::SetInt("coins", 10);
  // 2^40 does not fit in 32 bits, so a getter or setter that narrows to int fails the round trip.
  CPlayerPrefs::SetLong("big", 1LL << 40);
  CPlayerPrefs::SetFloat("volume", 0.25f);
  CPlayerPrefs::SetString("name", "tile ✓");
  CPlayerPrefs::SetBool("music", false);
  CPlayerPrefs::SetDouble("clock", 1234.5678901234);
  EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 10);
  EXPECT_EQ(CPlayerPrefs::GetLong("big"), 1LL << 40);
  EXPECT_EQ(CPlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(CPlayerPrefs::GetString("name"), "tile ✓");
  // The default is the opposite of the stored value, so false can only come from the entry itself.
  EXPECT_FALSE(CPlayerPrefs::GetBool("music", true));
  EXPECT_EQ(CPlayerPrefs::GetDouble("clock"), 1234.5678901234);
  // Reads past the wrapper: the key is stored under its plain name, the value is not.
  EXPECT_NE(tp::PlayerPrefs::GetString("coins"), "10");
  EXPECT_EQ(tp::PlayerPrefs::GetString("clock"), "1234.5678901234") << "doubles are kept in clear";
}

TEST_F(ProgressStoreTest, AbsentOrUnreadableEntriesGiveTheDefault) {
  EXPECT_TRUE(CPlayerPrefs::GetBool("never", true));
  EXPECT_EQ(CPlayerPrefs::GetFloat("never", 1.5f), 1.5f);
  EXPECT_EQ(CPlayerPrefs::GetLong("never", 7), 7);
  EXPECT_EQ(CPlayerPrefs::StringToDouble(""), 0);

  // Capturing starts after the reads of absent keys, so the count at the end covers the two bad
  // entries alone.
  tp::LogCapture log;
  tp::Log::SetEcho(false);
  CPlayerPrefs::SetInt("coins", 25);
  std::string stored = tp::PlayerPrefs::GetString("coins");
  // Swaps one middle character for a different letter: 'A' becomes 'B', anything else becomes 'A'.
  // The text always changes but keeps its length.
  stored[stored.size() / 2] = stored[stored.size() / 2] == 'A' ? 'B' : 'A';
  tp::PlayerPrefs::SetString("coins", stored);
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10) << "a tampered entry reads as the default";
  // This entry decrypts correctly and fails only when its text is read as a number, a separate
  // path from the tampered one.
  CPlayerPrefs::SetString("coins", "lots");
  EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 10) << "an entry that is not a number reads as the default";
  tp::Log::SetEcho(true);
  EXPECT_EQ(log.Count(tp::LogLevel::Warning), 2u);
}

TEST_F(ProgressStoreTest, LevelControllerKeepsTheBetterStarCount) {
  LevelController::SetNumStar(4, 2);
  // A lower count after a higher one is dropped, while the 3 below replaces the 2: the store keeps
  // the maximum, not the first or last write.
  LevelController::SetNumStar(4, 1);
  EXPECT_EQ(LevelController::GetNumStar(4, 0), 2);
  LevelController::SetNumStar(4, 3);
  EXPECT_EQ(LevelController::GetNumStar(4, 0), 3);
}

}  // namespace

#include "flow/background_changer.h"

using flow::BackgroundChanger;

namespace {

// Level 15 against {1, 10, 20} gives index 1, and level 20 gives 2 because an equal threshold
// counts. A level below them all and an empty list both give 0, so a caller must check for an
// empty list before indexing.
TEST(BackgroundChangerTest, PicksTheLastThresholdNotAboveTheLevel) {
  struct Case { std::vector<int> thresholds; int level; int index; };
  for (const Case& c : std::vector<Case>{{{1, 10, 20}, 1, 0}, {{1, 10, 20}, 15, 1}, {{1, 10, 20}, 20, 2},
                                         {{5, 10}, 1, 0}, {{}, 3, 0}}) {
    EXPECT_EQ(BackgroundChanger::PictureIndex(c.thresholds, c.level), c.index) << c.level;
  }
}


TEST(SaltSetting, OnlyAWholeNumberThatFitsReplacesTheSalt) {
  const std::string path = testing::TempDir() + "tp_salt_settings.json";
  struct Case {
    const char* json;
    // The refused numbers fail in different ways: 99999999999 exceeds 32 bits,
    // 18446744073709551615 would become -1 if simply cut down to an int, and 1e999 overflows a
    // double.
    int salt;
  } cases[] = {{R"({"prefsSalt": 1234})", 1234},
               {R"({"prefsSalt": -7})", -7},
               {R"({"prefsSalt": 99999999999})", CPlayerPrefs::kDefaultSalt},
               {R"({"prefsSalt": 18446744073709551615})", CPlayerPrefs::kDefaultSalt},
               {R"({"prefsSalt": 1e999})", CPlayerPrefs::kDefaultSalt},
               {R"({"prefsSalt": "12"})", CPlayerPrefs::kDefaultSalt}};
  tp::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Without this reset the -7 accepted by the second case would still be set when the refused
    // ones are checked.
    CPlayerPrefs::setSalt(CPlayerPrefs::kDefaultSalt);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(path) << c.json;
    CPlayerPrefs::LoadSaltSetting(path);
    EXPECT_EQ(CPlayerPrefs::salt, c.salt);
  }
  // This test has no fixture, so it puts the shared salt back itself.
  CPlayerPrefs::setSalt(CPlayerPrefs::kDefaultSalt);
  std::remove(path.c_str());
}

TEST_F(ProgressStoreTest, AStoredTextLongerThanAnyValueIsRefusedWithOneLine) {
  const std::string huge(10 << 20, 'C');
  tp::PlayerPrefs::SetString("currentMode", huge);
  tp::PlayerPrefs::SetString("continue_play_mode", huge);
  tp::PlayerPrefs::SetString("coins", huge);  // an encrypted entry, stored under its own name here
  tp::LogCapture log;
  // Nine refused reads in total, three for each entry, yet each entry may warn only once.
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(Prefs::currentMode(), "Classic");
    EXPECT_EQ(Prefs::continuePlayMode(), "Star");
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 7), 7);
  }
  EXPECT_EQ(log.Count(tp::LogLevel::Warning), 3u) << "one line per entry, not one per read";
  EXPECT_TRUE(log.Contains("\"currentMode\" holds 10485760 bytes"));
  EXPECT_TRUE(log.Contains("\"coins\" holds"));
}

}  // namespace
