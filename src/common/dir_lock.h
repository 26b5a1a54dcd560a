#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace corvant {

// The file in a directory whose lock the programs working there share.
inline constexpr const char* kDirLockFile = ".corvant.lock";

// An exclusive lock on a directory between processes: flock on kDirLockFile in it, held until the
// object goes (or the process ends, whatever way it ends). The lock file is created when missing
// and removed again by the holder as it lets go, so a folder is left as it was found (a file left
// by a killed holder is no lock: the kernel drops the flock with the process). A directory where
// the lock file can neither be created nor opened (no write permission, a read-only file system,
// no such directory) cannot be locked; that is a state of its own, not an error, so that readers
// can go on there without the lock.
class DirLock {
 public:
  enum class State {
    Held,        // this object holds the lock
    Busy,        // another holder kept it for the whole wait
    Unlockable,  // no lock file can be made or opened in the directory
  };

  // Tries to lock dir, again every pollInterval until wait has passed; calls between (when set)
  // before each new try. Throws FileError when the lock file fails in any other way.
  DirLock(const std::string& dir, std::chrono::milliseconds wait,
          const std::function<void()>& between = {},
          std::chrono::milliseconds pollInterval = std::chrono::milliseconds(50));
  ~DirLock();
  DirLock(const DirLock&) = delete;
  DirLock& operator=(const DirLock&) = delete;

  State GetState() const { return state_; }
  bool Held() const { return state_ == State::Held; }

 private:
  void Close();

  std::string path_;
  int fd_ = -1;
  State state_ = State::Unlockable;
};

}  // namespace corvant
