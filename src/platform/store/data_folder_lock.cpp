// The data folder's lock file, locked with flock(LOCK_EX | LOCK_NB) for as long as the game runs.
#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/log.h"

namespace tp {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& error) {
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A folder that cannot be written: an existing lock file still locks (flock needs no write access), and
    // without one no copy can write anything there to undo another's.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      Log::Warning("settings: " + folder + " cannot be written; running without its lock");
      return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
  }
  if (fd < 0) {
    error = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK ? "the data folder \"" + folder + "\" is in use by another copy of the game"
                               : "cannot lock the data folder \"" + folder + "\": " + std::strerror(why);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tp
