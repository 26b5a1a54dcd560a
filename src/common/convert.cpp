/*
 * Converts between text and numbers, and changes the case of and trims ASCII text. The parsers are
 * strict scanners that throw ConversionError on any stray character or overflow. StrToInt narrows
 * the result of StrToInt64, and StrToFloat checks the whole syntax itself before handing the text
 * to from_chars. Case changes and comparisons touch only ASCII letters, so every other byte passes
 * through unchanged.
 */
#include "common/convert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace corvant {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Blanks in the sense of trimming: space and the control characters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

ConversionError::ConversionError(std::string text)
    : std::runtime_error("'" + text + "' is not a valid number."), text_(std::move(text)) {}

long long StrToInt64(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // An empty text, a text of spaces only, or a lone sign throws here.
  if (i >= text.size()) throw ConversionError(std::string(text));
  unsigned long long value = 0;
  // A negative number's magnitude may be one more than the largest long long, because the minimum
  // is -(max + 1).
  const unsigned long long limit =
      negative ? static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1
               : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) throw ConversionError(std::string(text));
    unsigned digit = static_cast<unsigned>(text[i] - '0');
    // Checks for overflow before multiplying: value * 10 + digit fits within limit exactly when
    // value <= (limit - digit) / 10 in integer division. With limit 9223372036854775807 and value
    // 922337203685477580, the digit 7 still fits but 8 throws.
    if (value > (limit - digit) / 10) throw ConversionError(std::string(text));
    value = value * 10 + digit;
  }
  if (negative) {
    // That magnitude cannot be negated as a long long, so it maps straight to the minimum.
    return value == limit ? std::numeric_limits<long long>::min() : -static_cast<long long>(value);
  }
  return static_cast<long long>(value);
}

int StrToInt(std::string_view text) {
  long long v = StrToInt64(text);
  // Checking the range after the 64-bit parse makes "3000000000" a ConversionError instead of a
  // wrapped value.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    throw ConversionError(std::string(text));
  }
  return static_cast<int>(v);
}

double StrToFloat(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) throw ConversionError(std::string(text));
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) throw ConversionError(std::string(text));
  }
  // Any character left over, a trailing blank included, makes the text invalid.
  if (i != text.size()) throw ConversionError(std::string(text));
  // from_chars ignores the C locale, which the desktop toolkit sets from the environment: with
  // strtod a German locale would read "0.256" as 0. It takes no '+', so skip that.
  if (text[start] == '+') ++start;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v,
                                   std::chars_format::general);
  // from_chars must consume all the remaining text; ec also reports values outside the range of
  // double.
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw ConversionError(std::string(text));
  }
  return v;
}

std::string IntToStr(long long value) { return std::to_string(value); }

void AppendInt(std::string& out, long long value) {
  // 24 bytes hold the longest long long, which is 20 characters with its sign.
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

long long Round(double value) {
  // The default rounding mode sends halves to the even neighbour.
  double r = std::nearbyint(value);
  // The bounds lie just inside plus and minus 2^63 (about 9.22e18), so the cast below is defined.
  // NaN fails both comparisons and also throws.
  if (!(r >= -9.2e18 && r <= 9.2e18)) throw ConversionError(std::to_string(value));
  return static_cast<long long>(r);
}

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void UpperCaseInPlace(std::string& text) {
  for (char& c : text) c = UpperChar(c);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  UpperCaseInPlace(out);
  return out;
}

char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerChar(c);
  return out;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  // Texts of different lengths are unequal at once, with no characters compared.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}

std::string TrimLeft(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string ZeroPad(long long value, int width) {
  // The sign is dropped before padding and put back in front, so ZeroPad(-7, 3) gives "-007";
  // width counts digits only.
  std::string s = std::to_string(value < 0 ? -value : value);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return value < 0 ? "-" + s : s;
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace corvant
