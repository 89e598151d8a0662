// The data folder's lock: one copy of the game per folder, held with flock so the kernel drops it when the
// process ends, however it ends.
#pragma once

#include <memory>
#include <string>

namespace tp {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "tilepath.lock";

  // Takes the lock of `folder` (which must exist); nullptr and a message naming the folder when another
  // process holds it or the lock file cannot be made.
  static std::unique_ptr<DataFolderLock> Acquire(const std::string& folder, std::string& error);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace tp
