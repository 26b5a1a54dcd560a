#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvant {

// A text that is not a number where a number is expected. Carries the text.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string text);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Strict integer: optional leading blanks, optional sign, ASCII digits, nothing after
// (leading zeros are fine). Anything else, or a value out of range, throws ConversionError.
long long StrToInt64(std::string_view text);
int StrToInt(std::string_view text);
// Strict decimal: as above with at most one decimal point ("5." and ".5" too) and an optional
// exponent.
double StrToFloat(std::string_view text);
// The decimal form without leading zeros.
std::string IntToStr(long long value);
// The same appended to out, for writers of long files that build their text in one piece.
void AppendInt(std::string& out, long long value);

// Rounds to the nearest integer, halves to the even neighbour. A value beyond the range of
// long long (or not a number) throws ConversionError.
long long Round(double value);

// Upper-casing and case-insensitive comparison touch only a to z, lower-casing only A to Z.
std::string UpperCase(std::string_view text);
void UpperCaseInPlace(std::string& text);
char UpperChar(char c);
std::string LowerCase(std::string_view text);
// At least one character, and only the digits 0 to 9.
bool IsDigits(std::string_view text);
char LowerChar(char c);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Text without leading and trailing blanks (spaces and control characters).
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);

// value padded with leading zeros to width digits.
std::string ZeroPad(long long value, int width);

}  // namespace corvant
