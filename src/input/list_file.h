#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace corvant {

// Reads a mailing list file line by line, bytes as they are. A line ends at CR LF, LF or a lone
// CR (lists come from DOS, Unix and old Macintosh machines); a line end at the very end of the
// file starts no further line; a line is cut at 255 characters and the rest of it skipped.
// Opening or reading failures (a missing file, a directory, no permission) throw FileError.
class ListFileReader {
 public:
  explicit ListFileReader(const std::string& path);
  ~ListFileReader();
  ListFileReader(const ListFileReader&) = delete;
  ListFileReader& operator=(const ListFileReader&) = delete;

  // The next line into line; false (line emptied) when the file has no more lines.
  bool ReadLine(std::string& line);
  // Skips one line; false when there was none.
  bool SkipLine();

 private:
  bool Fill();  // false at the end of the file
  bool ReadLineInto(std::string* line);
  // Index of the next c at or after pos_ in the block, or end_.
  std::size_t NextOf(char c, std::size_t& cached);
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

  std::string path_;
  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  std::size_t nextCr_ = kUnknown, nextLf_ = kUnknown;
  bool eof_ = false;
};

// Up to count lines from the start of the file (fewer when the file is shorter).
std::vector<std::string> ReadFirstLines(const std::string& path, int count);

}  // namespace corvant
