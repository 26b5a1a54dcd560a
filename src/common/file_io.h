#pragma once

#include <stdexcept>
#include <string>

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
// Writes content to a temporary file beside path, flushes it and renames it over path, so the
// old file stays whole when anything fails. Throws FileError.
void WriteFileAtomic(const std::string& path, const std::string& content);
// Joins a directory and a file name with exactly one '/'.
std::string JoinPath(const std::string& dir, const std::string& name);
// The last component of a path.
std::string FileNameOf(const std::string& path);

}  // namespace corvant
