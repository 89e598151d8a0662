// The SQLite store on disk: values outlive the store, the file layout, damaged files and unusable paths.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/store/sqlite_store.h"
#include "store/temp_dir.h"

namespace tp {
namespace {

namespace fs = std::filesystem;

// Opens SqliteStore on files in a temporary folder and checks what is left on disk, through a
// second store, through plain sqlite3 calls or byte by byte. The helpers work outside the store:
// they read and write raw bytes or run SQL on their own connection. Stores are closed by leaving a
// scope, by reset or as temporaries before their file is inspected, because an open store may
// still hold data in the WAL. The damage cases share one parameterised test, which expects the bad
// file to be moved aside and a fresh store to work in its place.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed before the function returns and the next
// open sees all the bytes.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file directly, as a hand edit or another program would; returns the first column of the
// first row.
std::string RawSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // Only the first statement in the text is compiled, so a text with several needs ExecSql.
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::string first;
  // One step is enough to carry out an INSERT or CREATE as well as to fetch the first row. No row,
  // a NULL column or a failed step all return an empty string.
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
    first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  // The text was copied into `first` before this, since finalizing frees it. The statement must go
  // before the connection, which sqlite3_close would otherwise refuse to close.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return first;
}

class SqliteStoreTest : public testing::Test {
 protected:
  test::TempDir dir_;
  // Initialised from dir_, so it must stay declared after it.
  std::string path_ = dir_.File("settings.db");
};

TEST_F(SqliteStoreTest, ValuesOutliveTheStoreWithOrWithoutFlush) {
  for (bool flush : {false, true}) {
    SCOPED_TRACE(flush ? "flushed" : "not flushed");
    std::vector<StoreEntry> written;
    {
      auto store = SqliteStore::Open(path_);
      ASSERT_TRUE(store->Persistent());
      // Both passes use the same file, so the second must clear what the first left.
      store->DeleteAll();
      store->SetInt("currentWorld", 3);
      store->SetFloat("volume", 0.25f);
      store->SetString("currentMode", "Star");
      store->SetInt("gone", 1);
      store->DeleteKey("gone");
      if (flush) store->Flush();
      // Taken while the store is still open, then compared with what a new store reads from the
      // file.
      written = store->Entries();
    }
    auto reopened = SqliteStore::Open(path_);
    EXPECT_EQ(reopened->Entries(), written);
    EXPECT_EQ(reopened->GetString("currentMode"), "Star");
  }
}

TEST_F(SqliteStoreTest, KeepsEachKindInItsSqlTypeInAWalFile) {
  {
    auto store = SqliteStore::Open(path_);
    store->SetInt("i", 1);
    store->SetFloat("f", 1.5f);
    store->SetString("t", "1");
  }
  // WAL mode is recorded in the database file, so a new connection reports it too.
  EXPECT_EQ(RawSql(path_, "PRAGMA journal_mode"), "wal");
  // The inner query sorts the rows so that the joined string has a fixed order. typeof gives the
  // stored type: the string "1" must stay text and not turn into an integer.
  EXPECT_EQ(RawSql(path_, "SELECT group_concat(key || ':' || kind || ':' || typeof(value), ' ') FROM "
                          "(SELECT * FROM settings ORDER BY key)"),
            "f:float:real i:int:integer t:text:text");
}

TEST_F(SqliteStoreTest, CreatesMissingFolders) {
  std::string nested = dir_.File("a/b/c/settings.db");
  // The temporary store closes at the end of the statement, before the next line opens the file
  // again.
  SqliteStore::Open(nested)->SetInt("x", 1);
  EXPECT_EQ(SqliteStore::Open(nested)->GetInt("x"), 1);
}

TEST_F(SqliteStoreTest, HandEditedRowsThatDoNotFitTheirKindReadAsTheDefault) {
  // Opened and closed at once, just to create the settings table that the INSERT needs.
  SqliteStore::Open(path_);
  RawSql(path_,
         "INSERT INTO settings VALUES ('text-as-int', 'int', 'abc'), ('huge', 'int', 1099511627776),"
         " ('too-big-float', 'float', 1e300), ('int-as-text', 'text', 5)");
  // 1099511627776 is 2^40, too big for a 32-bit int, and 1e300 is beyond the largest float, about
  // 3.4e38. The last row claims to be text but holds an integer.
  auto store = SqliteStore::Open(path_);
  EXPECT_EQ(store->GetInt("text-as-int", -1), -1);
  EXPECT_EQ(store->GetInt("huge", -1), -1);
  EXPECT_EQ(store->GetFloat("too-big-float", -1.f), -1.f);
  EXPECT_EQ(store->GetString("int-as-text", "def"), "def");
}

// Runs several statements on the file, outside the store.
void ExecSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(SqliteStoreTest, RowsOfNoKnownKindCostThoseRowsOnlyAndTheFileStays) {
  {
    auto store = SqliteStore::Open(path_);
    store->SetInt("unlocked_level_Star_0", 12);
    store->SetString("coins", "encrypted");
  }
  // A kind the game never writes, and a value taken away, as a hand edit with the checks switched off leaves.
  ExecSql(path_,
         "PRAGMA ignore_check_constraints = ON; INSERT INTO settings VALUES ('Hints', 'bool', 1);"
         "PRAGMA writable_schema = ON;"
         "UPDATE sqlite_schema SET sql = replace(sql, 'value NOT NULL', 'value') WHERE name = 'settings';");
  // The edit above took NOT NULL out of the stored table definition. This new connection reads the
  // edited definition, so it accepts the NULL.
  RawSql(path_, "INSERT INTO settings VALUES ('currentWorld', 'int', NULL)");
  // Puts NOT NULL back, so the definition looks normal again while the NULL row stays in the
  // table.
  ExecSql(path_,
         "PRAGMA writable_schema = ON;"
         "UPDATE sqlite_schema SET sql = replace(sql, 'value)', 'value NOT NULL)') WHERE name = 'settings';");
  {
    LogCapture log;
    auto store = SqliteStore::Open(path_);
    ASSERT_TRUE(store->Persistent());
    EXPECT_EQ(store->GetInt("unlocked_level_Star_0"), 12) << "the player's progress is kept";
    EXPECT_EQ(store->GetString("coins"), "encrypted");
    EXPECT_FALSE(store->HasKey("Hints"));
    EXPECT_FALSE(store->HasKey("currentWorld"));
    // Two rows are dropped, but they share a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Hints\" (bool)")) << "the warning names the rows it cost";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  }
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-1")) << "nothing is moved aside";
  LogCapture again;
  // What remains is the unlocked level and the coins.
  EXPECT_EQ(SqliteStore::Open(path_)->Entries().size(), 2u);
  EXPECT_EQ(again.Count(LogLevel::Warning), 0u) << "the rows are gone: the next start is clean";
}

// Makes a real store file with enough rows to span many pages.
std::string RealDatabaseBytes(const std::string& path) {
  {
    auto store = SqliteStore::Open(path);
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  // The scope above closed the last connection, which folds the WAL into the main file, so these
  // bytes hold all 400 rows, at least 80,000 bytes of values.
  std::string bytes = ReadFile(path);
  fs::remove(path);
  return bytes;
}

struct Damage {
  // Becomes part of the test name, so it must be unique and made of letters and digits.
  const char* name;
  // Given the bytes of a real store and a scratch path to build other files at.
  std::function<std::string(const std::string& realDb, const std::string& scratch)> bytes;
};

class DamagedFileTest : public SqliteStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideWithAWarningAndAFreshStoreStarts) {
  // The real store is built and removed for every case, even for those that ignore its bytes.
  std::string damaged = GetParam().bytes(RealDatabaseBytes(path_), dir_.File("scratch.db"));
  WriteFile(path_, damaged);

  LogCapture log;
  auto store = SqliteStore::Open(path_);
  ASSERT_TRUE(store->Persistent());
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(path_));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
  EXPECT_TRUE(ReadFile(path_ + ".corrupt-1") == damaged) << "the moved file differs from the damaged one";

  store->SetInt("coins", 40);
  store.reset();
  LogCapture again;
  EXPECT_EQ(SqliteStore::Open(path_)->GetInt("coins"), 40);
  EXPECT_EQ(again.Count(LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    testing::Values(
        Damage{"Garbage", [](const std::string&, const std::string&) { return std::string(5000, '\x5a'); }},
        Damage{"GarbageAfterHeader",
               [](const std::string& db, const std::string&) {
                 // An SQLite header is 100 bytes long. It is kept and so is the file's length, so
                 // the damage shows only in the pages behind it.
                 return db.substr(0, 100) + std::string(db.size() - 100, '\x01');
               }},
        Damage{"TruncatedToHalf", [](const std::string& db, const std::string&) { return db.substr(0, db.size() / 2); }},
        Damage{"TruncatedInsideHeader", [](const std::string& db, const std::string&) { return db.substr(0, 60); }},
        Damage{"ForeignTable",
               [](const std::string&, const std::string& scratch) {
                 // A valid database whose settings table has other columns: SQLite opens it
                 // without complaint, so only a check of the layout can reject it.
                 RawSql(scratch, "CREATE TABLE settings (name TEXT, data BLOB)");
                 return ReadFile(scratch);
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, AnEmptyFileIsAFreshDatabaseNotDamage) {
  WriteFile(path_, "");
  LogCapture log;
  auto store = SqliteStore::Open(path_);
  EXPECT_TRUE(store->Persistent());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
}

TEST_F(SqliteStoreTest, ASecondDamagedFileTakesTheNextNameAndItsWalGoesAlong) {
  // The first name is taken, so the damaged file must go to .corrupt-2 and leave this one as it
  // is.
  WriteFile(path_ + ".corrupt-1", "older");
  WriteFile(path_, std::string(4096, '\x33'));
  WriteFile(path_ + "-wal", "stale wal");
  {
    LogCapture log;
    auto store = SqliteStore::Open(path_);
    EXPECT_TRUE(log.Contains(path_ + ".corrupt-2"));
    store->SetInt("x", 1);
  }
  EXPECT_EQ(ReadFile(path_ + ".corrupt-1"), "older");
  EXPECT_TRUE(ReadFile(path_ + ".corrupt-2") == std::string(4096, '\x33'));
  // The number comes before "-wal", so the moved log still carries the name SQLite pairs with the
  // moved database.
  EXPECT_EQ(ReadFile(path_ + ".corrupt-2-wal"), "stale wal");
  EXPECT_EQ(SqliteStore::Open(path_)->GetInt("x"), 1);
}

TEST_F(SqliteStoreTest, AnUnusablePathFallsBackToMemoryAndTouchesNothing) {
  WriteFile(dir_.File("plain-file"), "keep me");
  fs::create_directories(dir_.File("a-folder"));
  // One path runs through a regular file and one names a folder, so no database can be opened at
  // either.
  for (const std::string& path : {dir_.File("plain-file/settings.db"), dir_.File("a-folder"), std::string()}) {
    SCOPED_TRACE(path);
    LogCapture log;
    auto store = SqliteStore::Open(path);
    EXPECT_FALSE(store->Persistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(store->Entries().size(), 1u);
    store->Flush();
  }
  EXPECT_EQ(ReadFile(dir_.File("plain-file")), "keep me");
  EXPECT_TRUE(fs::is_directory(dir_.File("a-folder")));
  // A folder is not a damaged database, so it must not be renamed like one.
  EXPECT_FALSE(fs::exists(dir_.File("a-folder.corrupt-1")));
}

}  // namespace
}  // namespace tp
