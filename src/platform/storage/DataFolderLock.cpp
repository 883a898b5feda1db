/*
 * Takes an exclusive flock on a file in the data folder and ties it to the object's life through
 * the open descriptor, with the process id inside serving only the message to a second instance.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pl {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string* error) {
  const std::string path = folder + "/powderline.lock";
  // Opened without O_TRUNC, which would wipe the holder's id before the lock is even tried.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    ::close(fd);
    if (error)
      *error = "Powderline is already running on the data folder " + folder +
               (pid.empty() ? "" : " (process " + pid + ")") + "; close it first";
    return nullptr;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, or "99" written over "12345" would leave old digits behind it.
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    // The lock holds without the note of who holds it.
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace pl
