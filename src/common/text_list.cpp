/*
 * Edits, searches and converts TextList lines. FromText splits raw bytes into lines and ToText
 * joins them back with CR LF, and ReadFile and WriteFile wrap these around the whole-file helpers.
 * Insert and Delete check their index against Count and throw std::out_of_range.
 */
#include "common/text_list.h"

#include <stdexcept>

#include "common/file_io.h"

namespace corvant {

void TextList::Insert(int i, std::string text) {
  // Insert accepts i equal to Count, which appends.
  if (i < 0 || i > Count()) throw std::out_of_range("TextList::Insert");
  lines_.insert(lines_.begin() + i, std::move(text));
}

void TextList::Delete(int i) {
  if (i < 0 || i >= Count()) throw std::out_of_range("TextList::Delete");
  lines_.erase(lines_.begin() + i);
}

int TextList::Find(std::string_view text) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i] == text) return static_cast<int>(i);
  }
  return -1;
}

TextList TextList::FromText(std::string_view text) {
  TextList list;
  std::size_t start = 0;
  const std::size_t n = text.size();
  // Once start reaches n the loop ends, so "a\n" gives one line and not two, and an empty text
  // gives no lines.
  while (start < n) {
    std::size_t end = start;
    while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
    std::string_view line = text.substr(start, end - start);
    if (line.size() > kMaxLineLength) line = line.substr(0, kMaxLineLength);
    list.lines_.emplace_back(line);
    if (end >= n) break;
    // CR LF is one line end, while a lone CR or LF is one each, so "a\r\rb" gives a, an empty line
    // and b.
    if (text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') {
      start = end + 2;
    } else {
      start = end + 1;
    }
  }
  return list;
}

std::string TextList::ToText() const {
  std::string out;
  std::size_t total = 0;
  // Each line plus two bytes for CR LF is reserved, so the joining needs one allocation.
  for (const auto& l : lines_) total += l.size() + 2;
  out.reserve(total);
  for (const auto& l : lines_) {
    out += l;
    out += "\r\n";
  }
  return out;
}

TextList TextList::ReadFile(const std::string& path) { return FromText(ReadWholeFile(path)); }

void TextList::WriteFile(const std::string& path) const { WriteFileAtomic(path, ToText()); }

}  // namespace corvant
