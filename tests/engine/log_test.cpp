// The debug log's destinations: the file (kept one run back), the terminal filter, and captures that see all.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace {

// Exercises the log's global settings: where lines are written, which reach the terminal, and what
// a capture sees. Each test sets the echo mode, logs, compares the exact text, and puts the echo
// back to All because the setting outlasts the test.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LogTest, LinesGoToTheFileThePreviousRunIsKeptAndCapturesStillSeeEverything) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("tp_log_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "debug.log").string();
  tp::Log::SetEcho(tp::Log::Echo::None);
  ASSERT_TRUE(tp::Log::SetFile(path));
  tp::Log::Error("------- first run");
  // Opening the same path again moves the existing file to ".1" and starts an empty one, so each
  // file ends up with one run's lines.
  ASSERT_TRUE(tp::Log::SetFile(path));  // the next run
  {
    tp::LogCapture capture;
    tp::Log::Error("------- second run");
    tp::Log::Warning("a real problem");
    // Both lines are captured although the echo is set to None.
    EXPECT_EQ(capture.Lines().size(), 2u);
  }
  tp::Log::SetFile("");
  tp::Log::SetEcho(tp::Log::Echo::All);
  EXPECT_EQ(Read(path), "[error] ------- second run\n[warning] a real problem\n");
  EXPECT_EQ(Read(path + ".1"), "[error] ------- first run\n");
  // The parent directories do not exist, so the file cannot be opened.
  EXPECT_FALSE(tp::Log::SetFile((dir / "no" / "such" / "debug.log").string()));
  tp::Log::SetFile("");
  std::filesystem::remove_all(dir);
}

TEST(LogTest, TheTerminalGetsOnlyWarningsUnlessVerbose) {
  tp::Log::SetEcho(tp::Log::Echo::Warnings);
  ::testing::internal::CaptureStderr();
  // This mode is not a severity threshold: the error line is held back along with the info line,
  // and only the warning is printed.
  tp::Log::Error("------- RunActions pageType=Menu Currentlevelnumber1");
  tp::Log::Info("RRRRRRRRRRR  RequestRewardVideo");
  tp::Log::Warning("ad configuration x.json: not JSON");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] ad configuration x.json: not JSON\n");
  tp::Log::SetEcho(tp::Log::Echo::All);
  ::testing::internal::CaptureStderr();
  tp::Log::Error("------- shown");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] ------- shown\n");
}

}  // namespace
