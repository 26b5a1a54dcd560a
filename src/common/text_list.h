#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvant {

// Maximum length of one line of any list; longer lines are cut when read.
inline constexpr std::size_t kMaxLineLength = 255;

// The one list type of the program: zero-based lines of short texts, read whole from a file
// and written whole to one. Bytes are kept as they are (no character set conversion).
class TextList {
 public:
  TextList() = default;
  TextList(std::initializer_list<std::string> lines) : lines_(lines) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  // Line i; throws std::out_of_range when there is no such line.
  const std::string& operator[](int i) const { return lines_.at(static_cast<std::size_t>(i)); }
  std::string& operator[](int i) { return lines_.at(static_cast<std::size_t>(i)); }
  const std::string& Get(int i) const { return (*this)[i]; }
  void Set(int i, std::string text) { (*this)[i] = std::move(text); }
  void Add(std::string text) { lines_.push_back(std::move(text)); }
  void Insert(int i, std::string text);
  void Delete(int i);
  void Clear() { lines_.clear(); }
  // The first line equal to text, or -1.
  int Find(std::string_view text) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string>& Lines() { return lines_; }

  // Splits text into lines: a line ends at CR LF, LF or a lone CR; a line end at the very end
  // does not start another line; every line is cut at kMaxLineLength characters.
  static TextList FromText(std::string_view text);
  // Every line followed by CR LF.
  std::string ToText() const;

  // Reads a file whole; throws FileError when it cannot be read.
  static TextList ReadFile(const std::string& path);
  // Writes the list whole through a temporary file and a rename; throws FileError.
  void WriteFile(const std::string& path) const;

  bool operator==(const TextList&) const = default;

 private:
  std::vector<std::string> lines_;
};

}  // namespace corvant
