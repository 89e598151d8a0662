// The data folder's lock: one holder at a time, named in the refusal, and free again when its holder dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/store/data_folder_lock.h"
#include "store/temp_dir.h"

namespace tp {
namespace {

// Checks that the lock lasts as long as the object Acquire returns, and no longer than the process
// that holds it. A refusal gives back an empty result and puts the reason in the error string. The
// killed-holder test forks a real child, since only a process that dies without running
// destructors shows that the system frees the lock.
TEST(DataFolderLockTest, OneHolderAtATimeAndTheRefusalNamesTheFolder) {
  test::TempDir dir;
  std::string error;
  auto first = DataFolderLock::Acquire(dir.Path().string(), error);
  ASSERT_TRUE(first) << error;
  EXPECT_FALSE(DataFolderLock::Acquire(dir.Path().string(), error));
  EXPECT_EQ(error, "the data folder \"" + dir.Path().string() + "\" is in use by another copy of the game");
  first.reset();
  EXPECT_TRUE(DataFolderLock::Acquire(dir.Path().string(), error)) << "released with its holder";
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
  test::TempDir dir;
  // The child reports through this pipe once it has tried the lock, so the parent cannot test the
  // folder too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    auto lock = DataFolderLock::Acquire(dir.Path().string(), error);
    char held = lock ? 1 : 0;
    // Leaves with _exit because a normal exit path could run the child's copies of the parent's
    // cleanup, such as removing the shared folder.
    if (write(ready[1], &held, 1) != 1) _exit(3);
    pause();  // until killed
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 1);
  std::string error;
  EXPECT_FALSE(DataFolderLock::Acquire(dir.Path().string(), error)) << "held by the child";
  kill(child, SIGKILL);
  // Waits until the child is truly gone; kill only sends the signal, and the lock could still be
  // held just after it.
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(DataFolderLock::Acquire(dir.Path().string(), error)) << error;
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsRefusedWithTheReason) {
  std::string error;
  EXPECT_FALSE(DataFolderLock::Acquire("/nonexistent-tilepath-folder", error));
  EXPECT_NE(error.find("cannot make the lock file /nonexistent-tilepath-folder/tilepath.lock"), std::string::npos) << error;
}

}  // namespace
}  // namespace tp
