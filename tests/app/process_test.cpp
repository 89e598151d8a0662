// The game as a process: a stop signal ends a headless run cleanly with its settings written, and a second
// copy on a data folder in use refuses to start, naming the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

class ProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) /
           ("tp_process_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts the game headless on the test's data folder; stderr goes to `stderrFile`.
  pid_t Start(std::vector<std::string> extra, const fs::path& stderrFile) {
    std::vector<std::string> args = {TILEPATH_BINARY_DIR "/tilepath", "--headless", "--skip-welcome-gift",
                                     "--data-dir", (dir_ / "data").string(), "--assets", TILEPATH_ASSETS_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  static std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

std::string StoredText(const fs::path& db, const std::string& key) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(handle, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string value = stmt && sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return value;
}

TEST_F(ProcessTest, AStopSignalEndsAHeadlessRunWithItsSettingsWritten) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    fs::remove_all(dir_ / "data");
    // The script changes a setting, then tells us through a FIFO that it is waiting (opening the FIFO blocks
    // until we read it), then waits for far longer than any test runs.
    const fs::path fifo = dir_ / "ready";
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path script = dir_ / "wait.txt";
    std::ofstream(script) << "wait 3\ntap Canvas/Home/ClassicButton\ndump-settings " << fifo.string()
                          << "\nwait 100000000\n";
    pid_t pid = Start({"--script", script.string()}, dir_ / "stderr.txt");
    ASSERT_GT(pid, 0);

    int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // A watchdog only: the game reaches the line in well under a second.
    bool ready = false;
    for (int tries = 0; tries < 600 && !ready; ++tries) {
      pollfd p{fd, POLLIN, 0};
      ready = poll(&p, 1, 100) > 0;
      int status = 0;
      if (!ready && waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended early: " << ReadAll(dir_ / "stderr.txt");
    }
    ASSERT_TRUE(ready);
    char buffer[4096];
    fcntl(fd, F_SETFL, 0);
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
    close(fd);

    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    bool ended = false;
    for (int tries = 0; tries < 300 && !ended; ++tries) {  // a watchdog again: a game that ignores it hangs
      ended = waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) poll(nullptr, 0, 100);
    }
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "the game ignored the signal";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of ending cleanly";
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_FALSE(fs::exists(dir_ / "data" / "settings.db-wal")) << "the store was not closed";
    EXPECT_EQ(StoredText(dir_ / "data" / "settings.db", "currentMode"), "Classic");
  }
}

TEST_F(ProcessTest, ASecondCopyOnAFolderInUseExitsNamingTheFolder) {
  // Another copy holds the folder's lock (taken here as the game takes it).
  int fd = open((dir_ / "data" / "tilepath.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  pid_t pid = Start({}, dir_ / "stderr.txt");
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  close(fd);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadAll(dir_ / "stderr.txt").find("\"" + (dir_ / "data").string() + "\" is in use"), std::string::npos)
      << ReadAll(dir_ / "stderr.txt");
  EXPECT_FALSE(fs::exists(dir_ / "data" / "settings.db")) << "the settings were opened anyway";
}

}  // namespace
