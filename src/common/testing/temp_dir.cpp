/*
 * Test helpers that give each test its own directory under the system temporary directory, write
 * files into it by name, copy the shipped tables into it and build large strings of a chosen size.
 * A TempDir's path is fixed once it is constructed. File and Write only join names onto that path,
 * so they rely on the directory lasting until the destructor removes it.
 */
#include "common/testing/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace corvant {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "corvant-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so the pattern goes into a writable, NUL-terminated
  // buffer and not into the string's own storage.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (::mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  // Errors go into ec and are dropped, so the destructor never throws, even when the folder is
  // already gone.
  std::error_code ec;
  // A test may have taken away the owner's rights (a read-only folder).
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::Write(const std::string& name, const std::string& content) const {
  const std::string path = File(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  // Checking the stream after the write catches both a failed open and a failed write.
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string CopyShippedTables(const std::string& sourceDir, const std::string& dir) {
  const fs::path target = fs::path(dir) / "tables";
  fs::create_directories(target);
  for (const auto& entry : fs::directory_iterator(fs::path(sourceDir) / "tables")) {
    // Only .dat and .bmp entries are copied; everything else in the tables folder is skipped.
    if (entry.path().extension() == ".dat" || entry.path().extension() == ".bmp") {
      fs::copy_file(entry.path(), target / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  // The trailing slash lets callers append a table file name by plain concatenation.
  return target.string() + "/";
}

std::string RepeatToSize(const std::string& piece, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + piece.size());
  while (out.size() < bytes) out += piece;
  // The last piece usually overshoots, so the string is cut back: piece "abc" and bytes 7 give
  // "abcabca", and bytes 0 gives an empty string.
  out.resize(bytes);
  return out;
}

}  // namespace corvant
