// The analytics stand-in: the worker-thread dependency check, collection switches and JSON-lines output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/log.h"
#include "platform/services/analytics.h"
#include "platform/services/event_file.h"
#include "services/temp_dir.h"

namespace tp::services {
namespace {

using nlohmann::json;

// Drives the static Analytics calls and then reads back what reached the disk. The fixture gives
// every test its own folder and a frozen clock. After a reset both kinds of collection are off, so
// a test switches on analytics or crash reports before it expects a line to be accepted. Output
// has to be flushed before it is read, either by Lines, which wants perfect JSON, or by
// ReadEventFiles, which joins the older and current files and counts the lines it had to skip.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::Reset();
    Analytics::SetDataDir(dir.path().string());
    Analytics::SetWallClock([] { return 1700000000.0; });
  }
  // TearDown runs before the fixture's members are destroyed, so Analytics lets go of the folder
  // before TempDir deletes it.
  void TearDown() override {
    Analytics::Reset();
    Analytics::SetDataDir("");
  }

  // The parser throws on a line that is not whole JSON, which fails the test, so a successful
  // return already proves that the lines are well formed. A file that does not exist gives an
  // empty list.
  std::vector<json> Lines() const {
    Analytics::Flush();
    std::vector<json> out;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  testing::TempDir dir;
};

TEST_F(AnalyticsTest, DependencyCheckRunsOnAWorkerAndItsContinuationSwitchesCollectionOn) {
  Analytics::SetDataDir(dir / "not/yet/there");  // the check fixes what it can: it creates the folder
  // Starts as the id of no thread, which also differs from this one. The check that collection is
  // on is what proves the continuation ran.
  std::thread::id continuationThread;
  auto check = Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    continuationThread = std::this_thread::get_id();
    if (status == DependencyStatus::Available) {
      Analytics::SetAnalyticsCollectionEnabled(true);
      Analytics::SetCrashCollectionEnabled(true);
    }
  });
  // The continuation writes to a local by reference, so everything below relies on Wait returning
  // only after it has finished.
  check->Wait();
  ASSERT_TRUE(check->IsCompleted());
  EXPECT_EQ(check->status(), DependencyStatus::Available);
  EXPECT_NE(continuationThread, std::this_thread::get_id());
  EXPECT_TRUE(Analytics::AnalyticsCollectionEnabled());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "not/yet/there"));
}

TEST_F(AnalyticsTest, FailedCheckLeavesCollectionOffAndEventsAreDropped) {
  Analytics::ScriptDependencyStatus(DependencyStatus::UnavailableUpdating);
  auto check = Analytics::CheckAndFixDependenciesAsync([](DependencyStatus status) {
    if (status == DependencyStatus::Available) Analytics::SetAnalyticsCollectionEnabled(true);
  });
  check->Wait();
  EXPECT_STREQ(DependencyStatusName(check->status()), "UnavailableUpdating");
  EXPECT_FALSE(Analytics::LogEvent("Admob_INT_Request", "", ""));
  EXPECT_FALSE(Analytics::LogException("InvalidOperationException", "caught"));
  // Refused events do not even create the file.
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));

  // Clearing the script brings the real check back for the second half.
  Analytics::ScriptDependencyStatus(std::nullopt);
  Analytics::SetDataDir("");  // nowhere to write: the real check says so
  auto second = Analytics::CheckAndFixDependenciesAsync();
  second->Wait();
  EXPECT_EQ(second->status(), DependencyStatus::UnavailableMissing);
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWhateverItsText) {
  Analytics::SetAnalyticsCollectionEnabled(true);
  // Each text is used as both parameter name and value. Raw line breaks matter most, since one
  // written unescaped would split a record in two.
  const std::vector<std::string> values = {
      "",       "plain",          "quote \" and backslash \\", "new\nline and\r return",
      "tab\t",  "bell\x07 nul-free", "caf\xc3\xa9 \xe2\x9c\x93",  "</script>{\"x\":1}",
  };
  for (const std::string& v : values) ASSERT_TRUE(Analytics::LogEvent("Admob_RWD_Show", v, v));
  ASSERT_TRUE(Analytics::LogEvent("Broken_Utf8", "p", "bad \xff byte"));

  auto lines = Lines();
  // Eight values plus the broken one make nine lines.
  ASSERT_EQ(lines.size(), values.size() + 1);  // no value split a line
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(lines[i]["type"], "event");
    EXPECT_EQ(lines[i]["name"], "Admob_RWD_Show");
    EXPECT_EQ(lines[i]["params"], json::array({{{"name", values[i]}, {"value", values[i]}}}));
    EXPECT_EQ(lines[i]["time"], 1700000000.0);
  }
  // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD, which encodes as EF BF BD. The
  // event is kept rather than refused.
  EXPECT_EQ(lines.back()["params"][0]["value"], "bad \xef\xbf\xbd byte");
  EXPECT_EQ(Analytics::RecentLines().size(), lines.size());
}

TEST_F(AnalyticsTest, ExceptionReportsNeedCrashCollectionAndBadNamesAreRefused) {
  Analytics::SetAnalyticsCollectionEnabled(true);
  // Event collection alone does not let exceptions through; they have their own switch.
  EXPECT_FALSE(Analytics::LogException("InvalidOperationException", "off"));
  Analytics::SetCrashCollectionEnabled(true);
  EXPECT_TRUE(Analytics::LogException("InvalidOperationException", "This exception should be caught"));
  {
    LogCapture log;
    // Refused in turn for being empty, starting with a digit, holding a space, holding a dash, and
    // being 42 characters long. Each refusal logs one warning, hence the five.
    for (const char* name : {"", "1st", "has space", "dash-ed", "x23456789012345678901234567890123456789012"})
      EXPECT_FALSE(Analytics::LogEvent(name, "", "")) << name;
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
  }
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["type"], "exception");
  EXPECT_EQ(lines[0]["exception"], "InvalidOperationException");
  EXPECT_EQ(lines[0]["message"], "This exception should be caught");
  EXPECT_EQ(lines[0]["fatal"], false);
}

TEST_F(AnalyticsTest, TheEventFileRotatesAtItsCapAndKeepsOneOlderFile) {
  Analytics::SetAnalyticsCollectionEnabled(true);
  // Small enough to force rotation: two files of 600 bytes would leave 1200 / 40 = 30 bytes per
  // event, less than the type and name fields need with their punctuation.
  Analytics::SetFileLimit(600);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(Analytics::LogEvent("Event_" + std::to_string(i), "", ""));
  Analytics::Flush();
  ASSERT_TRUE(std::filesystem::exists(dir / EventFile::kOlderName));
  EXPECT_LE(std::filesystem::file_size(dir / EventFile::kName), 600u);
  EXPECT_LE(std::filesystem::file_size(dir / EventFile::kOlderName), 600u);
  EventFileContents read = ReadEventFiles(dir.path().string());
  EXPECT_EQ(read.skipped, 0);
  ASSERT_FALSE(read.lines.empty());
  // What is kept is the newest run of events, in order, each with this run's session.
  EXPECT_EQ(read.lines.back()["name"], "Event_39");
  // Numbers must rise by exactly one, across the join of the two files as well, so a gap or a
  // swapped file order fails. The prefix "Event_" is six characters, so substr(6) turns "Event_39"
  // into "39".
  for (size_t i = 1; i < read.lines.size(); ++i) {
    int before = std::stoi(read.lines[i - 1]["name"].get<std::string>().substr(6));
    EXPECT_EQ(std::stoi(read.lines[i]["name"].get<std::string>().substr(6)), before + 1);
  }
  EXPECT_EQ(read.lines.back()["session"], Analytics::SessionId());
}

TEST_F(AnalyticsTest, ALineCutShortByACrashIsSkippedAndTheNextWriteStartsClean) {
  {
    // Written by hand in a scope of its own, so the stream is closed and on disk before the read.
    // The second record has no closing newline.
    std::ofstream out(dir / EventFile::kName, std::ios::binary);
    out << R"({"type":"event","name":"Whole","params":[],"session":"a","time":1})" << "\n"
        << R"({"type":"event","name":"Torn","par)";  // the process died here
  }
  EventFileContents before = ReadEventFiles(dir.path().string());
  ASSERT_EQ(before.lines.size(), 1u);
  EXPECT_EQ(before.skipped, 1);

  Analytics::SetAnalyticsCollectionEnabled(true);
  ASSERT_TRUE(Analytics::LogEvent("After_Crash", "", ""));
  Analytics::Flush();
  EventFileContents after = ReadEventFiles(dir.path().string());
  // The new event must not be glued to the torn tail, which would make both unreadable. Two whole
  // lines and one skipped show that the writer began a new line first.
  ASSERT_EQ(after.lines.size(), 2u);
  EXPECT_EQ(after.lines[1]["name"], "After_Crash");
  EXPECT_EQ(after.skipped, 1);
}

}  // namespace
}  // namespace tp::services
