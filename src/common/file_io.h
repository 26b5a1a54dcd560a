#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corvant {

// A file that could not be opened, read, written or renamed. Carries the file's path.
class FileError : public std::runtime_error {
 public:
  FileError(std::string path, const std::string& what)
      : std::runtime_error(what), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

bool FileExists(const std::string& path);       // a regular file
bool DirectoryExists(const std::string& path);
// The whole content of a regular file; throws FileError (also for a directory).
std::string ReadWholeFile(const std::string& path);
// Writes content to a temporary file beside path (path + ".tmp" + the process id), flushes it to
// the disk and renames it over path, then flushes the directory, so the old file stays whole when
// anything fails and the new one survives a power cut once this returns. Throws FileError.
void WriteFileAtomic(const std::string& path, const std::string& content);
// Like WriteFileAtomic, but never replaces anything: when path exists already (or appears while
// the content is written) it is left as it is and false is returned. Throws FileError.
bool WriteNewFileAtomic(const std::string& path, const std::string& content);
// The process id in the name of a temporary file of WriteFileAtomic ("CVPrint.tmp1234" gives
// 1234), or 0 for any other name.
pid_t TempFileWriter(const std::string& name);
// Removes the temporary files that WriteFileAtomic left in dir when its process was killed
// before the rename: names ending in ".tmp" and a process id of which no process exists any more.
// A file of a running process is kept. Returns the names removed; a directory that cannot be
// read gives none.
std::vector<std::string> RemoveStaleTempFiles(const std::string& dir);
// Joins a directory and a file name with exactly one '/'.
std::string JoinPath(const std::string& dir, const std::string& name);
// The last component of a path.
std::string FileNameOf(const std::string& path);

}  // namespace corvant
