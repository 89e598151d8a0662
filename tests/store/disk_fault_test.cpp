// The SQLite store when the disk refuses: writes are kept and read back, the player is told once, and what was
// kept reaches the file when the disk takes it again. Ends with a campaign that fails every write and every
// sync of a short session in turn.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/faulty_vfs.h"
#include "platform/engine/log.h"
#include "platform/store/sqlite_store.h"
#include "store/temp_dir.h"

namespace tp {
namespace {

// Runs SqliteStore on a file layer that fails on demand. The store must keep and return what it
// was given, report trouble once through SaveTrouble, and write what it kept when the disk
// recovers. The first tests break one thing each; the campaign then replays one fixed session with
// the fault moved along it. PlaySession records what the store acknowledged and Missing compares a
// reopened store with that record. Faults and counters live in vfs_, so they are reset after a
// store is opened and before its session is counted.
class DiskFaultTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // The trouble flag is shared by the whole process and Take clears it, so this drops whatever
    // an earlier test left behind.
    SaveTrouble::Take();
  }
  void TearDown() override { Log::SetEcho(true); }

  // Faults are cleared before opening, so a value missing afterwards was never written, rather
  // than unreadable now. Close the earlier store first, or the check does not stand for a restart.
  std::unique_ptr<SqliteStore> Reopen() {
    vfs_.Reset();
    return SqliteStore::Open(path_);
  }

  test::TempDir dir_;
  // Built from dir_, so it must stay declared after it.
  std::string path_ = dir_.File("settings.db");
  test_common::FaultyVfs vfs_;
};

TEST_F(DiskFaultTest, AFullDiskKeepsWritesReadableTellsOnceAndWritesThemWhenSpaceComesBack) {
  {
    auto store = SqliteStore::Open(path_);
    store->SetInt("continue_play_level", 4);
    store->SetString("stale", "x");
    ASSERT_TRUE(store->AllSaved());
    ASSERT_FALSE(SaveTrouble::Take());

    vfs_.faults.diskFull = true;
    store->SetInt("continue_play_level", 5);
    store->SetFloat("volume", 0.25f);
    store->DeleteKey("stale");
    EXPECT_TRUE(SaveTrouble::Take()) << "the player is told";
    store->SetString("currentMode", "Classic");
    store->Flush();
    EXPECT_FALSE(SaveTrouble::Take()) << "told once, not at every write";
    // More than one failure means that later writes and the flush went back to the disk, instead
    // of giving up after the first refusal.
    EXPECT_GT(vfs_.failures, 1) << "the disk was tried again";

    EXPECT_EQ(store->GetInt("continue_play_level"), 5) << "reads return the last write";
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("currentMode"), "Classic");
    EXPECT_FALSE(store->HasKey("stale"));
    // The pending value is a float, so asking for an int gives the default, just as it would for a
    // value on disk.
    EXPECT_EQ(store->GetInt("volume", -1), -1) << "a kept key still holds one kind";
    EXPECT_EQ(store->Entries(), (std::vector<StoreEntry>{{"continue_play_level", StoreKind::Int, "5"},
                                                         {"currentMode", StoreKind::Text, "Classic"},
                                                         {"volume", StoreKind::Float, "0.25"}}));
    EXPECT_FALSE(store->AllSaved());

    vfs_.faults.diskFull = false;
    store->Flush();
    EXPECT_TRUE(store->AllSaved());
  }
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("continue_play_level"), 5);
  EXPECT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_EQ(store->GetString("currentMode"), "Classic");
  EXPECT_FALSE(store->HasKey("stale"));
}

TEST_F(DiskFaultTest, DeleteAllDuringAnOutageHidesTheFileUntilItIsWritten) {
  {
    auto store = SqliteStore::Open(path_);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    vfs_.faults.diskFull = true;
    // The file still holds a = 1 and b = 2 while the deletion waits. Reads must not fall through
    // to them: a is gone, and b is the 3 set afterwards. Once the disk recovers, the file ends
    // with b = 3 and c = 4.
    store->DeleteAll();
    store->SetInt("b", 3);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 3);
    EXPECT_EQ(store->Entries(), (std::vector<StoreEntry>{{"b", StoreKind::Int, "3"}}));
    vfs_.faults.diskFull = false;
    store->SetInt("c", 4);  // the next write takes everything kept with it
    EXPECT_TRUE(store->AllSaved());
  }
  auto store = Reopen();
  EXPECT_EQ(store->Entries(), (std::vector<StoreEntry>{{"b", StoreKind::Int, "3"}, {"c", StoreKind::Int, "4"}}));
}

TEST_F(DiskFaultTest, AReadOnlyFileIsDetectedAtOpenReadAndWrittenOnceItCanBe) {
  // The temporary store closes at the end of this statement, so the value is in the file before it
  // turns read-only.
  SqliteStore::Open(path_)->SetInt("unlocked_level_Star_0", 7);
  vfs_.faults.readOnly = true;
  {
    auto store = SqliteStore::Open(path_);
    EXPECT_TRUE(SaveTrouble::Take()) << "told at open, before any write";
    EXPECT_EQ(store->GetInt("unlocked_level_Star_0"), 7) << "what is on disk is still read";
    store->SetInt("unlocked_level_Star_0", 8);
    store->Flush();
    EXPECT_EQ(store->GetInt("unlocked_level_Star_0"), 8);
    EXPECT_FALSE(store->AllSaved());
    vfs_.faults.readOnly = false;
    store->Flush();
    EXPECT_TRUE(store->AllSaved());
  }
  EXPECT_EQ(Reopen()->GetInt("unlocked_level_Star_0"), 8);
}

TEST_F(DiskFaultTest, AFailedFlushIsToldAndTriedAgain) {
  auto store = SqliteStore::Open(path_);
  store->SetInt("coins", 3);
  // Opening and the first write may already have synced. Counting again from zero makes failure
  // number 1 the next sync, the one in Flush.
  vfs_.syncs = 0;
  vfs_.faults.failSyncAt = 1;
  store->Flush();
  EXPECT_TRUE(SaveTrouble::Take());
  EXPECT_FALSE(store->AllSaved());
  // The fault hits a single sync, so this second attempt goes through.
  store->Flush();
  EXPECT_TRUE(store->AllSaved());
}

TEST_F(DiskFaultTest, AStoreWithNoFileTellsThePlayer) {
  std::filesystem::create_directories(dir_.File("blocked"));
  auto blocked = SqliteStore::Open(dir_.File("blocked"));  // a folder where the file should be
  // Open still returns a usable object when it has no file to write to, and says so through
  // Persistent.
  EXPECT_FALSE(blocked->Persistent());
  EXPECT_TRUE(SaveTrouble::Take());
}

TEST_F(DiskFaultTest, ABatchReachesTheDiskWholeOrNotAtAllWhereverAKillFalls) {
  // A credit and its paid marker, as the rewards write them; the flush inside waits for the batch's end.
  auto credit = [](SqliteStore& store) {
    store.BeginBatch();
    store.SetInt("coins", 25);
    store.BeginBatch();  // nested: the balance's own batch inside the reward's
    store.SetInt("coins_known_good", 25);
    store.Flush();
    store.EndBatch();
    EXPECT_EQ(store.GetInt("coins"), 25) << "a batch reads back at once";
    store.SetString("paid", "yes");
    store.EndBatch();
  };
  auto seed = [&] {
    std::filesystem::remove_all(dir_.Path());
    auto store = SqliteStore::Open(path_);
    store->SetInt("coins", 10);
    store->SetInt("coins_known_good", 10);
    store->SetString("paid", "no");
  };
  seed();
  int writes = 0;
  {
    auto store = Reopen();
    credit(*store);
    writes = vfs_.writes;
  }
  ASSERT_GT(writes, 0);
  for (int n = 1; n <= writes + 1; ++n) {  // the last one finds no write left to kill
    SCOPED_TRACE("killed at write " + std::to_string(n));
    seed();
    {
      auto store = Reopen();
      vfs_.faults.killAtWrite = n;
      credit(*store);
    }
    auto after = Reopen();
    const bool paid = after->GetString("paid") == "yes";
    EXPECT_EQ(after->GetInt("coins"), paid ? 25 : 10);
    EXPECT_EQ(after->GetInt("coins_known_good"), paid ? 25 : 10);
    if (n > writes) {
      EXPECT_TRUE(paid);
    }
  }

  // A disk that refuses the batch keeps all of it, tells once, and writes it whole when it takes writes again.
  seed();
  {
    auto store = Reopen();
    vfs_.faults.diskFull = true;
    credit(*store);
    EXPECT_TRUE(SaveTrouble::Take());
    EXPECT_EQ(store->GetString("paid"), "yes");
    vfs_.faults.diskFull = false;
    store->Flush();
    EXPECT_TRUE(store->AllSaved());
  }
  EXPECT_EQ(Reopen()->GetInt("coins_known_good"), 25);
}

// ---------------------------------------------------------------------------------------------------------------
// The campaign: a short session of play (each level writes progress, the balance, and flushes as the screens
// do), with the Nth write or sync failing, for every N the session has.

using Model = std::map<std::string, std::optional<int>>;  // nullopt: deleted

struct SessionResult {
  Model acked;                        // every write the store returned from
  // Unset when no fault fired. The campaign reads it only after asserting that one did.
  std::optional<Model> beforeFault;   // what was acknowledged before the first fault fired
  std::string readMismatch;           // the first read that did not return the last write
};

// Plays the same steps every time, so the Nth write or sync of a fault-free run can be picked as
// the one to fail.
SessionResult PlaySession(SqliteStore& store, const test_common::FaultyVfs& vfs) {
  SessionResult r;
  auto check = [&](const std::string& key) {
    // Keeps the first mismatch, since later ones may just follow from it.
    if (!r.readMismatch.empty()) return;
    const std::optional<int>& want = r.acked[key];
    bool has = store.HasKey(key);
    // No step writes -12345, so getting it back means the store had no int under the key.
    int got = store.GetInt(key, -12345);
    if (has != want.has_value() || (want && got != *want)) r.readMismatch = key;
  };
  auto step = [&](auto op, const std::string& key, std::optional<int> value) {
    // Copied before the operation, so the step in which the fault fires is left out. If it fires
    // in the fifth step, beforeFault holds the outcome of the first four.
    Model before = r.acked;
    op();
    if (vfs.failures > 0 && !r.beforeFault) r.beforeFault = before;
    r.acked[key] = value;
    check(key);
  };
  for (int level = 0; level < 6; ++level) {
    const std::string l = std::to_string(level);
    step([&] { store.SetInt("currentLevel", level); }, "currentLevel", level);
    step([&] { store.SetInt("continue_play_level", level); }, "continue_play_level", level);
    step([&] { store.SetInt("best_move_Star_0_" + l, 20 - level); }, "best_move_Star_0_" + l, 20 - level);
    step([&] { store.SetInt("num_star_Star_0_" + l, 3); }, "num_star_Star_0_" + l, 3);
    step([&] { store.SetInt("unlocked_level_Star_0", level + 1); }, "unlocked_level_Star_0", level + 1);
    step([&] { store.SetInt("continue_play_level", level + 1); }, "continue_play_level", level + 1);
    // Levels 1, 3 and 5 delete the star count they have just written, so the record also holds
    // keys that must stay absent.
    if (level % 2 == 1) step([&] { store.DeleteKey("num_star_Star_0_" + l); }, "num_star_Star_0_" + l, std::nullopt);
    step([&] { store.SetInt("coins", 10 - level); }, "coins", 10 - level);
    // A flush changes no value. It is noted as coins keeping the amount just written, so that it
    // gets the same fault detection and read check as a write.
    step([&] { store.Flush(); }, "coins", 10 - level);
  }
  // Reads every key again at the end, to catch a later step that damaged an earlier value. check
  // looks up keys that are already in the map, so the map being walked does not grow.
  for (const auto& [key, value] : r.acked) check(key);
  return r;
}

// Every key of `want` reads back from a fresh store as it was acknowledged.
std::string Missing(SqliteStore& store, const Model& want) {
  for (const auto& [key, value] : want) {
    // A deleted key that comes back counts as a loss too, not just a wrong or missing number.
    if (store.HasKey(key) != value.has_value() || (value && store.GetInt(key, -12345) != *value)) return key;
  }
  return "";
}

TEST_F(DiskFaultTest, EveryWriteAndSyncOfASessionFailingInTurnLosesNothingAcknowledged) {
  int sessionWrites = 0;
  int sessionSyncs = 0;
  {
    auto store = SqliteStore::Open(path_);
    // Leaves the writes made by opening out of the count. The campaign resets at the same point,
    // so N means the same operation in both runs.
    vfs_.Reset();
    PlaySession(*store, vfs_);
    sessionWrites = vfs_.writes;
    sessionSyncs = vfs_.syncs;
  }
  // The session makes 45 changes (seven on each of six levels and three deletions) and six
  // flushes. These floors catch a session that hardly reaches the counted file layer, which would
  // leave the campaign with little to test.
  ASSERT_GT(sessionWrites, 40);
  ASSERT_GT(sessionSyncs, 5);

  int faults = 0;
  for (auto op : {test_common::FaultyVfs::Op::Write, test_common::FaultyVfs::Op::Sync}) {
    const bool write = op == test_common::FaultyVfs::Op::Write;
    // Writes are tried twice, failing once or from N onwards; syncs only fail once.
    for (bool lasting : write ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
      for (int n = 1; n <= (write ? sessionWrites : sessionSyncs); ++n) {
        SCOPED_TRACE(std::string(write ? "write " : "sync ") + std::to_string(n) + (lasting ? ", lasting" : ""));
        // Each round starts without a database or even its folder, so nothing saved in the last
        // round can hide a loss in this one.
        std::filesystem::remove_all(dir_.Path());
        SaveTrouble::Take();
        SessionResult result;
        {
          auto store = SqliteStore::Open(path_);
          vfs_.Reset();
          if (lasting) vfs_.faults.failWritesFrom = n;  // the disk filled up then
          else if (write) vfs_.faults.failWriteAt = n;
          else vfs_.faults.failSyncAt = n;
          result = PlaySession(*store, vfs_);
          // A round whose fault never fired would prove nothing, so it stops the test.
          ASSERT_GT(vfs_.failures, 0);
          ++faults;
          EXPECT_EQ(result.readMismatch, "") << "a read did not return the last write";
          EXPECT_TRUE(SaveTrouble::Take()) << "the player was not told";
        }
        auto reopened = Reopen();
        ASSERT_TRUE(reopened->Persistent());
        // After a single failure the disk works again, so everything acknowledged must be in the
        // file. With a lasting one nothing can be written any more, so only what came before the
        // fault is required.
        EXPECT_EQ(Missing(*reopened, lasting ? *result.beforeFault : result.acked), "") << "lost after a restart";
      }
    }
  }
  // Twice the number of writes plus the number of syncs, if no round was cut short.
  RecordProperty("faults", faults);
  std::printf("disk-fault campaign: a session of %d writes and %d syncs, %d faults injected\n", sessionWrites,
              sessionSyncs, faults);
}

}  // namespace
}  // namespace tp
