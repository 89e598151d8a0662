// The static facade: it routes every call to the installed store and falls back to memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "store/temp_dir.h"

namespace tp {
namespace {

// Drives the static PlayerPrefs calls against three kinds of store: an SQLite file in a temporary
// folder, a memory store that counts its flushes, and the plain memory store that Install(nullptr)
// leaves behind. The installed store is shared static state, so the fixture replaces it after each
// test. Values are written through the facade and read back through it, or from a second store
// opened on the same file.
class CountingStore : public MemoryStore {
 public:
  explicit CountingStore(int* flushes) : flushes_(flushes) {}
  void Flush() override { ++*flushes_; }

 private:
  int* flushes_;
};

class PlayerPrefsTest : public testing::Test {
 protected:
  // Runs after a failed assertion too, so keys and an open file do not leak into the next test.
  void TearDown() override { PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTest, EveryOperationReachesTheInstalledStore) {
  test::TempDir dir;
  const std::string path = dir.File("settings.db");
  PlayerPrefs::Install(SqliteStore::Open(path));
  PlayerPrefs::SetInt("currentWorld", 2);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("currentMode", "Star");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::DeleteKey("gone");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("currentWorld"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("currentMode", "Classic"), "Star");
  EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", 4), 4);
  // Four keys were set and "gone" was deleted, which leaves three.
  EXPECT_EQ(PlayerPrefs::Entries().size(), 3u);
  EXPECT_EQ(PlayerPrefs::Store().Entries(), PlayerPrefs::Entries());

  PlayerPrefs::Install(nullptr);  // closes the file
  EXPECT_FALSE(PlayerPrefs::HasKey("currentWorld"));
  EXPECT_EQ(SqliteStore::Open(path)->GetString("currentMode"), "Star");
}

TEST_F(PlayerPrefsTest, SaveFlushesAndDeleteAllEmptiesTheStore) {
  int flushes = 0;
  PlayerPrefs::Install(std::make_unique<CountingStore>(&flushes));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  // Exactly 1 also shows that SetInt did not flush by itself.
  EXPECT_EQ(flushes, 1);
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
}

TEST_F(PlayerPrefsTest, ANumberOfAnotherKindOrOutOfRangeReadsAsTheDefaultWithOneWarning) {
  PlayerPrefs::SetInt("range_inside", 7);
  PlayerPrefs::SetInt("range_edge", -1);
  PlayerPrefs::SetInt("range_huge", 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int literal.
  PlayerPrefs::SetInt("range_below", -2147483647 - 1);
  PlayerPrefs::SetString("range_text", "7");
  PlayerPrefs::SetFloat("range_float", 7.0f);
  struct Case {
    const char* key;
    int expected;
    size_t warnings;
  };
  // The range is -1 to 10 with both ends allowed, so -1 passes. An absent key gives the default 3
  // silently, while the text "7" and the float 7.0f give 3 with a warning, although 7 would be in
  // range.
  const Case cases[] = {{"range_inside", 7, 0}, {"range_edge", -1, 0},  {"range_absent", 3, 0}, {"range_huge", 3, 1},
                        {"range_below", 3, 1},  {"range_text", 3, 1}, {"range_float", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetIntInRange(c.key, -1, 10, 3), c.expected);
    EXPECT_EQ(PlayerPrefs::GetIntInRange(c.key, -1, 10, 3), c.expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << "one warning per key, however often it is read";
    if (c.warnings) {
      EXPECT_TRUE(log.Contains(c.key));
    }
  }
}

TEST_F(PlayerPrefsTest, InstallingNothingGivesAFreshMemoryStore) {
  PlayerPrefs::SetInt("left-over", 1);
  PlayerPrefs::Install(nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("left-over"));
  PlayerPrefs::SetInt("x", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
}

}  // namespace
}  // namespace tp
