/*
 * Reads a list file in 64 KB blocks and returns one line per call, with CR LF, LF and a lone CR
 * each ending a line. Fill loads a new block once the current one is used up. NextOf finds the
 * next CR or LF in the block and remembers where it is. ReadLineInto joins the parts of a line
 * that spans blocks. ReadFirstLines uses the reader to look at the start of a file.
 */
#include "input/list_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/file_io.h"
#include "common/text_list.h"

namespace corvant {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

ListFileReader::ListFileReader(const std::string& path) : path_(path) {
  // fopen succeeds on a directory; only a regular file is a list.
  if (!FileExists(path)) throw FileError(path, "not a readable file: " + path);
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) throw FileError(path, "cannot open " + path + ": " + std::strerror(errno));
  buffer_.resize(kBufferSize);
}

ListFileReader::~ListFileReader() {
  if (file_) std::fclose(file_);
}

bool ListFileReader::Fill() {
  if (pos_ < end_) return true;
  if (eof_) return false;
  pos_ = 0;
  // A new block invalidates both remembered positions, because they index the old block.
  nextCr_ = nextLf_ = kUnknown;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  // Reading zero bytes is either an error, which throws, or the end of the file, after which Fill
  // keeps returning false.
  if (end_ == 0) {
    if (std::ferror(file_)) throw FileError(path_, "cannot read " + path_);
    eof_ = true;
    return false;
  }
  return true;
}

std::size_t ListFileReader::NextOf(char c, std::size_t& cached) {
  // Each byte of the block is searched at most once per character, whatever the line ends.
  if (cached == kUnknown || cached < pos_) {
    const void* found = std::memchr(buffer_.data() + pos_, c, end_ - pos_);
    cached = found ? static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data())
                   : end_;
  }
  return cached;
}

bool ListFileReader::ReadLineInto(std::string* line) {
  if (line) line->clear();
  // This first Fill separates an exhausted file (false) from a line, even an empty last line.
  if (!Fill()) return false;
  while (Fill()) {
    const char* start = buffer_.data() + pos_;
    const std::size_t avail = end_ - pos_;
    const std::size_t n = std::min(NextOf('\r', nextCr_), NextOf('\n', nextLf_)) - pos_;
    // At most kMaxLineLength characters are kept, but the rest of a longer line is still consumed.
    if (line && line->size() < kMaxLineLength) {
      line->append(start, std::min(n, kMaxLineLength - line->size()));
    }
    pos_ += n;
    // When n equals avail, the block held no line end, so the loop reads on.
    if (n == avail) continue;  // the line goes on in the next block
    const char c = buffer_[pos_++];
    // This Fill may read the next block to see whether a CR at the end of the block is followed by
    // LF.
    if (c == '\r' && Fill() && buffer_[pos_] == '\n') ++pos_;
    return true;
  }
  return true;  // the last line has no line end
}

bool ListFileReader::ReadLine(std::string& line) { return ReadLineInto(&line); }

bool ListFileReader::SkipLine() { return ReadLineInto(nullptr); }

std::vector<std::string> ReadFirstLines(const std::string& path, int count) {
  std::vector<std::string> lines;
  ListFileReader reader(path);
  std::string line;
  while (static_cast<int>(lines.size()) < count && reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

}  // namespace corvant
