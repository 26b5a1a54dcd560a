#include "common/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace corvant {

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ReadWholeFile(const std::string& path) {
  if (DirectoryExists(path)) throw FileError(path, "is a directory");
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError(path, std::strerror(errno));
  std::string content;
  char buf[65536];
  for (;;) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      throw FileError(path, std::strerror(err));
    }
    if (got == 0) break;
    content.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

namespace {

// After a rename the directory entry is on the disk only once the directory is flushed. A file
// system that cannot flush a directory (EINVAL) is left as it is.
void SyncDirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // a directory that may be written but not read; the rename stands
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (err != 0 && err != EINVAL) throw FileError(path, std::strerror(err));
}

}  // namespace

pid_t TempFileWriter(const std::string& name) {
  const auto dot = name.rfind(".tmp");
  if (dot == std::string::npos || dot == 0) return 0;
  const std::string digits = name.substr(dot + 4);
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return 0;
  long pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

namespace {

// Writes content to a temporary file beside path (path + ".tmp" + the process id) and flushes it
// to the disk; returns the temporary file's path. Throws FileError naming path.
std::string WriteTempFile(const std::string& path, const std::string& content) {
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(path, std::strerror(errno));
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t put = ::write(fd, p, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      throw FileError(path, std::strerror(err));
    }
    p += put;
    left -= static_cast<std::size_t>(put);
  }
  // Close the descriptor whatever fsync says, then report the first failure.
  int err = ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    throw FileError(path, std::strerror(err));
  }
  return tmp;
}

}  // namespace

void WriteFileAtomic(const std::string& path, const std::string& content) {
  const std::string tmp = WriteTempFile(path, content);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw FileError(path, std::strerror(err));
  }
  SyncDirectoryOf(path);
}

bool WriteNewFileAtomic(const std::string& path, const std::string& content) {
  if (::access(path.c_str(), F_OK) == 0) return false;
  const std::string tmp = WriteTempFile(path, content);
  // A hard link is made only where no name is: whoever comes first keeps the file. A file
  // system without hard links gets the rename, after a last look.
  int err = ::link(tmp.c_str(), path.c_str()) == 0 ? 0 : errno;
  if ((err == EPERM || err == EOPNOTSUPP) && ::access(path.c_str(), F_OK) != 0) {
    err = ::rename(tmp.c_str(), path.c_str()) == 0 ? 0 : errno;
  }
  ::unlink(tmp.c_str());
  if (err == EEXIST) return false;
  if (err != 0) throw FileError(path, std::strerror(err));
  SyncDirectoryOf(path);
  return true;
}

std::vector<std::string> RemoveStaleTempFiles(const std::string& dir) {
  std::vector<std::string> removed;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return removed;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    const pid_t pid = TempFileWriter(name);
    if (pid <= 0) continue;
    // Only a process that is gone leaves its file behind for good; EPERM means it still runs.
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    const std::string path = JoinPath(dir, name);
    if (FileExists(path) && ::unlink(path.c_str()) == 0) removed.push_back(name);
  }
  ::closedir(d);
  return removed;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string FileNameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace corvant
