#pragma once

#include <cstddef>
#include <string>

namespace corvant {

// A fresh directory under the system's temporary directory, removed with everything in it when
// the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Path of a file or folder inside the directory.
  std::string File(const std::string& name) const;
  // Writes content to a file inside the directory, byte for byte; returns its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

// piece repeated and cut to exactly bytes characters: large test files of a known shape.
std::string RepeatToSize(const std::string& piece, std::size_t bytes);

// Copies the shipped data directory (tables/ of the source tree) into dir/tables/ and returns it.
std::string CopyShippedTables(const std::string& sourceDir, const std::string& dir);

}  // namespace corvant
