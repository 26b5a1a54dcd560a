#include "common/dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "common/file_io.h"

namespace corvant {

namespace {

// The directory allows no lock file: the reasons a reader in a read-only folder meets.
bool CannotHoldLockFile(int err) {
  return err == EACCES || err == EPERM || err == EROFS || err == ENOENT || err == ENOTDIR;
}

}  // namespace

DirLock::DirLock(const std::string& dir, std::chrono::milliseconds wait,
                 const std::function<void()>& between, std::chrono::milliseconds pollInterval)
    : path_(JoinPath(dir.empty() ? "." : dir, kDirLockFile)) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (fd_ < 0) {
      fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      // A lock file left by someone else in a folder this user may not write: flock needs no
      // write access, so it still serves.
      if (fd_ < 0 && CannotHoldLockFile(errno)) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ < 0) {
        const int err = errno;
        if (CannotHoldLockFile(err)) {
          state_ = State::Unlockable;
          return;
        }
        throw FileError(path_, std::strerror(err));
      }
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      // The holder before removed the file as it let go: this lock is on a file nobody else
      // opens any more. The lock is the one on the file that the name leads to now.
      struct stat held {};
      struct stat named {};
      if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        state_ = State::Held;
        return;
      }
      Close();
      continue;
    }
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) {
      Close();
      throw FileError(path_, std::strerror(err));
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    if (between) between();
    std::this_thread::sleep_for(pollInterval);
  }
  Close();
  state_ = State::Busy;
}

DirLock::~DirLock() {
  // The file goes while it is still locked, so the folder is left as it was; a waiter that
  // then gets the lock on the removed file sees so and starts again on a new one.
  if (state_ == State::Held) ::unlink(path_.c_str());
  Close();
}

void DirLock::Close() {
  // Closing the only descriptor of the open file releases its lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace corvant
