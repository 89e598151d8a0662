// The data folder's lock file, locked with flock(LOCK_EX | LOCK_NB) for as long as the game runs.
#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tp {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& error) {
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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

DataFolderLock::~DataFolderLock() { ::close(fd_); }  // closing the last descriptor releases the lock

}  // namespace tp
