// The whole game driven in-process through the harness, on the fixed-step clock with a private data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "common/app_fixture.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"

namespace app {
namespace {

// Adds only the folder name to the shared fixture. Its tests drive the game through RunScript,
// which gives back an empty string when the whole script passed and otherwise a message naming the
// failing line, so comparing with "" also prints the reason for a failure.
class HarnessTest : public test_common::AppTest {
 protected:
  HarnessTest() : AppTest("e2e") {}
};

TEST_F(HarnessTest, StartupFadesToTheFirstScreenWhoseButtonAnswers) {
  std::string shot = (dir_ / "home.png").string();
  // The path ends the script, so nothing may be appended after it without a newline first.
  EXPECT_EQ(harness_->RunScript("expect-scene 0\nwait 2.5\nexpect-scene 1\ntap Canvas/Home/PlayButton\nshot " + shot),
            "");
  // file_size throws when the file does not exist, so this also fails if no picture was written.
  // The picture's content is not compared.
  EXPECT_TRUE(std::filesystem::file_size(shot) > 1000);
}

TEST_F(HarnessTest, FailingLinesAreNamed) {
  EXPECT_EQ(harness_->RunScript("wait 0.1\nexpect-scene 3\n"), "line 2: expected scene 3, but scene 1 is showing");
  EXPECT_EQ(harness_->RunScript("tap Canvas/Nowhere"), "line 1: no object at \"Canvas/Nowhere\"");
  EXPECT_EQ(harness_->RunScript("key hyperspace"), "line 1: unknown key \"hyperspace\"");
}

TEST_F(HarnessTest, LooksAtWhatThePlayerSees) {
  // Logged before the script runs, because its last line looks for this text; a part of the logged
  // line is enough to match.
  tp::Log::Error("-- the line to find, among others");
  // The order matters: the settings card must be hidden before the tap and showing after it. A
  // path that does not exist passes expect-inactive, while expect-active reports it as an error.
  EXPECT_EQ(harness_->RunScript("wait-until-active Canvas/Home/PlayButton 3\n"
                                "expect-active Canvas/Home/PlayButton\n"
                                "expect-interactable Canvas/Home/PlayButton\n"
                                "expect-inactive Canvas/Home/Settings\n"
                                "expect-inactive Canvas/Nowhere\n"
                                "wait 1\ntap Canvas/Home/SettingsButton\nwait 0.5\n"
                                "expect-active Canvas/Home/Settings/Card/DoneButton\n"
                                "expect-text Canvas/Home/Settings/Card/DoneButton Done\n"
                                "expect-log the line to find\n"),
            "");
  // These cases run on the screen the script above left behind, with the settings card still open;
  // without it the DoneButton and Card cases would give other messages.
  struct Case { const char* line; const char* error; };
  for (Case c : {Case{"expect-active Canvas/Nowhere", "line 1: no object at \"Canvas/Nowhere\""},
                 Case{"expect-inactive Canvas/Home/PlayButton", "line 1: \"Canvas/Home/PlayButton\" is showing"},
                 Case{"expect-text Canvas/Home/Settings/Card/DoneButton NOT DONE",
                      "line 1: \"Canvas/Home/Settings/Card/DoneButton\" shows \"Done\", not \"NOT DONE\""},
                 Case{"expect-interactable Canvas/Home/Settings/Card",
                      "line 1: \"Canvas/Home/Settings/Card\" is no button or switch"},
                 Case{"expect-log no such line", "line 1: the log has no line with \"no such line\""},
                 Case{"wait-until-active Canvas/Nowhere 0.5",
                      "line 1: \"Canvas/Nowhere\" did not show within 0.50 seconds"}})
    EXPECT_EQ(harness_->RunScript(c.line), c.error);
}

TEST_F(HarnessTest, DumpSettingsWritesEveryEntryWithItsKind) {
  tp::PlayerPrefs::SetInt("currentWorld", 2);
  // 0.5 is exact in binary, so the float can be compared with a double below without a tolerance.
  tp::PlayerPrefs::SetFloat("volume", 0.5f);
  tp::PlayerPrefs::SetString("currentMode", "Star");
  std::string file = (dir_ / "settings.json").string();
  ASSERT_EQ(harness_->RunScript("dump-settings " + file), "");
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in);
  // A missing entry reads as null from this non-const object, so it fails the comparison instead
  // of throwing.
  EXPECT_EQ(j["currentWorld"]["kind"], "int");
  EXPECT_EQ(j["currentWorld"]["value"], 2);
  EXPECT_EQ(j["volume"]["value"], 0.5);
  EXPECT_EQ(j["currentMode"]["value"], "Star");
}

// A settings file edited by hand: rows whose value is not of their kind, a BLOB, bytes that are not UTF-8.
class HandEditedSettingsTest : public test_common::AppTest {
 protected:
  HandEditedSettingsTest() : AppTest("e2e") {}
  void BeforeStart(app::Options& o) override {
    const std::string db = (std::filesystem::path(o.dataDir) / "settings.db").string();
    // SQLite creates a missing database file but not its parent folder.
    std::filesystem::create_directories(o.dataDir);
    // The raw INSERT below needs the table this creates.
    tp::SqliteStore::Open(db)->SetInt("currentWorld", 1);  // the game's own schema
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    // Plain SQL gets past the typed setters. The values go in as key, kind, value, and CAST
    // relabels the bytes as text without checking that they are UTF-8.
    ASSERT_EQ(sqlite3_exec(handle,
                           "INSERT INTO settings VALUES ('textInIntRow', 'int', 'twelve'),"
                           " ('hugeInt', 'int', '99999999999999999999999'), ('textInFloatRow', 'float', 'x'),"
                           " ('blob', 'text', X'00FF10'), ('notUtf8', 'text', CAST(X'41C328' AS TEXT)),"
                           " (CAST(X'6BFF' AS TEXT), 'int', 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
  }
};

TEST_F(HandEditedSettingsTest, DumpSettingsWritesEveryRowAsTextWhereItsValueIsNotOfItsKind) {
  std::string file = (dir_ / "settings.json").string();
  ASSERT_EQ(harness_->RunScript("dump-settings " + file), "");
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in);
  EXPECT_EQ(j["currentWorld"]["value"], 1);
  EXPECT_EQ(j["textInIntRow"]["kind"], "int");
  EXPECT_EQ(j["textInIntRow"]["value"], "twelve");
  // The number is beyond 64 bits, so it is expected as text with every digit kept.
  EXPECT_EQ(j["hugeInt"]["value"], "99999999999999999999999");
  EXPECT_EQ(j["textInFloatRow"]["value"], "x");
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once: 1 byte for 00, 3 for the replacement character, 1 for 10.
  EXPECT_EQ(j["blob"]["value"], std::string("\0\xEF\xBF\xBD\x10", 5)) << "a BLOB as its bytes, the one that is not UTF-8 replaced";
  // C3 opens a two-byte character, but 28 cannot continue it, so only C3 is replaced and 28 stays
  // as "(".
  EXPECT_EQ(j["notUtf8"]["value"], "A\xEF\xBF\xBD(");
  EXPECT_EQ(j["k\xEF\xBF\xBD"]["value"], 3) << "a key that is not UTF-8";
}

}  // namespace
}  // namespace app
