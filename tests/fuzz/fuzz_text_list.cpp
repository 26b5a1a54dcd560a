// Reads arbitrary bytes as a text list and checks what every reader of a list relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/text_list.h"
#include "fuzz_require.h"

using corvant::kMaxLineLength;
using corvant::Require;
using corvant::TextList;

namespace {

// Line ends in the text as the reader counts them: CR LF is one, a lone CR or LF is one.
std::size_t CountLineEnds(std::string_view text) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') ++ends;
  }
  return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TextList list = TextList::FromText(text);

  // One line per line end, plus the unterminated last line; a final line end adds none.
  bool endsInLineEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
  std::size_t expected = CountLineEnds(text) + (text.empty() || endsInLineEnd ? 0 : 1);
  Require(static_cast<std::size_t>(list.Count()) == expected, "one line per line end");

  std::size_t kept = 0;
  for (const auto& line : list.Lines()) {
    Require(line.size() <= kMaxLineLength, "a line within 255 characters");
    Require(line.find_first_of("\r\n") == std::string_view::npos, "no line end inside a line");
    kept += line.size();
  }
  Require(kept <= text.size(), "lines come from the text");

  // Written and read again, a list comes back line for line.
  Require(TextList::FromText(list.ToText()) == list, "written and read again");
  // Lines never run together: every kept line starts somewhere in the text, in order.
  std::size_t from = 0;
  for (const auto& line : list.Lines()) {
    std::size_t at = text.find(line, from);
    Require(at != std::string_view::npos, "lines in text order");
    from = at + line.size();
  }
  return 0;
}
