// A store killed mid-stream keeps every write it had returned from, and its file stays sound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/sqlite_store.h"
#include "store/temp_dir.h"

namespace tp {
namespace {

// Shared by the writing child and the checking parent, so both derive the same name from the same
// number.
std::string Key(int i) { return "write_" + std::to_string(i); }

// The child writes numbered keys and reports each write after it returned; it never returns itself.
[[noreturn]] void WriteUntilKilled(const std::string& path, int ackFd) {
  Log::SetEcho(false);
  auto store = SqliteStore::Open(path);
  // A memory fallback would make the test meaningless, so the child leaves with its own code,
  // which the parent prints as part of the status. _exit skips the exit handlers and buffered
  // output that fork copied from the parent.
  if (!store->Persistent()) _exit(2);
  for (int i = 0; i < 1000000; ++i) {
    store->SetInt(Key(i), i);
    store->SetString(Key(i) + "_text", std::to_string(i));
    // Sent only after both writes returned, so receiving i vouches for the int and the text of i
    // alike.
    if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
  _exit(0);
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
  // The text belongs to the statement, so it is copied into the string before the statement is
  // finalized.
  std::string result = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                        : sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

TEST(SqliteStoreKill, EveryAcknowledgedWriteSurvivesSigkill) {
  test::TempDir dir;
  const std::string path = dir.File("settings.db");
  for (int killAfter : {1, 300}) {  // right after opening, and deep in a WAL that has not been checkpointed
    SCOPED_TRACE("kill after " + std::to_string(killAfter) + " acknowledgements");
    // The second round must not find keys that the first one left behind.
    std::filesystem::remove(path);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(path, fds[1]);
    }
    // While the parent held a write end, the pipe would never report its end, and the loop that
    // collects late acknowledgements would hang.
    close(fds[1]);

    int last = -1;
    int value = 0;
    // Numbering starts at 0, so last + 1 is the count received: with killAfter 300 the loop stops
    // once 299 has arrived. It also stops if the child dies early and the pipe ends.
    while (last + 1 < killAfter && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      last = value;
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An ordinary exit would close the store's process in good order and prove nothing about a
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with status " << status;
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) last = value;  // late acks
    close(fds[0]);
    ASSERT_GE(last + 1, killAfter);

    EXPECT_EQ(IntegrityCheck(path), "ok");
    auto store = SqliteStore::Open(path);
    ASSERT_TRUE(store->Persistent());
    // Runs up to and including the last acknowledged number. The child may have written more
    // before it died, but nothing is claimed about those keys.
    for (int i = 0; i <= last; ++i) {
      ASSERT_EQ(store->GetInt(Key(i), -1), i) << Key(i);
      ASSERT_EQ(store->GetString(Key(i) + "_text"), std::to_string(i)) << Key(i);
    }
  }
}

}  // namespace
}  // namespace tp
