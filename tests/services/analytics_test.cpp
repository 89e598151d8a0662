// The analytics stand-in: the worker-thread dependency check, collection switches and JSON-lines output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/log.h"
#include "platform/services/analytics.h"
#include "services/temp_dir.h"

namespace tp::services {
namespace {

using nlohmann::json;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::Reset();
    Analytics::SetDataDir(dir.path().string());
    Analytics::SetWallClock([] { return 1700000000.0; });
  }
  void TearDown() override {
    Analytics::Reset();
    Analytics::SetDataDir("");
  }

  std::vector<json> Lines() const {
    std::vector<json> out;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  testing::TempDir dir;
};

TEST_F(AnalyticsTest, DependencyCheckRunsOnAWorkerAndItsContinuationSwitchesCollectionOn) {
  Analytics::SetDataDir(dir / "not/yet/there");  // the check fixes what it can: it creates the folder
  std::thread::id continuationThread;
  auto check = Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    continuationThread = std::this_thread::get_id();
    if (status == DependencyStatus::Available) {
      Analytics::SetAnalyticsCollectionEnabled(true);
      Analytics::SetCrashCollectionEnabled(true);
    }
  });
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
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));

  Analytics::ScriptDependencyStatus(std::nullopt);
  Analytics::SetDataDir("");  // nowhere to write: the real check says so
  auto second = Analytics::CheckAndFixDependenciesAsync();
  second->Wait();
  EXPECT_EQ(second->status(), DependencyStatus::UnavailableMissing);
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWhateverItsText) {
  Analytics::SetAnalyticsCollectionEnabled(true);
  const std::vector<std::string> values = {
      "",       "plain",          "quote \" and backslash \\", "new\nline and\r return",
      "tab\t",  "bell\x07 nul-free", "caf\xc3\xa9 \xe2\x9c\x93",  "</script>{\"x\":1}",
  };
  for (const std::string& v : values) ASSERT_TRUE(Analytics::LogEvent("Admob_RWD_Show", v, v));
  ASSERT_TRUE(Analytics::LogEvent("Broken_Utf8", "p", "bad \xff byte"));

  auto lines = Lines();
  ASSERT_EQ(lines.size(), values.size() + 1);  // no value split a line
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(lines[i]["type"], "event");
    EXPECT_EQ(lines[i]["name"], "Admob_RWD_Show");
    EXPECT_EQ(lines[i]["params"], json::array({{{"name", values[i]}, {"value", values[i]}}}));
    EXPECT_EQ(lines[i]["time"], 1700000000.0);
  }
  EXPECT_EQ(lines.back()["params"][0]["value"], "bad \xef\xbf\xbd byte");
  EXPECT_EQ(Analytics::RecentLines().size(), lines.size());
}

TEST_F(AnalyticsTest, ExceptionReportsNeedCrashCollectionAndBadNamesAreRefused) {
  Analytics::SetAnalyticsCollectionEnabled(true);
  EXPECT_FALSE(Analytics::LogException("InvalidOperationException", "off"));
  Analytics::SetCrashCollectionEnabled(true);
  EXPECT_TRUE(Analytics::LogException("InvalidOperationException", "This exception should be caught"));
  {
    LogCapture log;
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

}  // namespace
}  // namespace tp::services
