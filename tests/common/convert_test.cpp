/*
 * Pins down the conversions and text helpers of common/convert.h: which spellings StrToInt,
 * StrToInt64 and StrToFloat accept, that a refusal throws a ConversionError carrying the refused
 * text, that Round sends halves to the even neighbour and throws when the result cannot fit, and
 * that the case helpers move only A to Z.
 */
#include "common/convert.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace corvant {
namespace {

struct IntCase {
  const char* text;
  long long value;
};

// Leading spaces, one sign and leading zeros are allowed, and the two ends of the 32-bit range are
// the widest values StrToInt takes.
TEST(StrToIntTest, AcceptsLeadingBlanksSignsAndLeadingZeros) {
  for (const IntCase& c :
       {IntCase{"0", 0}, IntCase{"376", 376}, IntCase{"-5", -5}, IntCase{"+7", 7},
        IntCase{"  42", 42}, IntCase{"007", 7}, IntCase{" -007", -7},
        IntCase{"2147483647", 2147483647LL}, IntCase{"-2147483648", -2147483648LL}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
  EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
}

TEST(StrToIntTest, RefusesEverythingElseWithTheText) {
  // Trailing blanks, a tab, hex, decimals, exponents and values one past either 32-bit end are all
  // refused, so leading blanks mean spaces only and the range is checked rather than wrapped.
  for (const char* text : {"", " ", "-", "+", "12 ", "1 2", "x1", "1x", "0x10", "1.0", "1e3", "\t5",
                           "--5", "+-5", "2147483648", "-2147483649", "\xef\xbc\x91"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.Text(), text);
    }
  }
  // One past the 64-bit maximum must throw rather than wrap.
  EXPECT_THROW(StrToInt64("9223372036854775808"), ConversionError);
}

struct FloatCase {
  const char* text;
  double value;
};

TEST(StrToFloatTest, AcceptsOneDecimalPointAndAnExponent) {
  for (const FloatCase& c :
       {FloatCase{"0.256", 0.256}, FloatCase{"5.", 5.0}, FloatCase{".5", 0.5},
        FloatCase{"  1.5", 1.5}, FloatCase{"-0.25", -0.25}, FloatCase{"+2", 2.0},
        FloatCase{"3", 3.0}, FloatCase{"1e3", 1000.0}, FloatCase{"2.5E-1", 0.25},
        FloatCase{"1.e+2", 100.0}, FloatCase{"007.50", 7.5}}) {
    EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
  }
}

TEST(StrToFloatTest, RefusesEverythingElse) {
  // Infinity, NaN, hex floats and an exponent that overflows a double ("1e400") are refused, as
  // are trailing blanks and a point or sign with no digits.
  for (const char* text :
       {"",   " ",   ".",  "-",   "+.",   "1.2.3", "1.5 ", "$1.00", "1,5",   "abc",
        "1e", "1e+", "e5", ".e5", "1.5x", "inf",   "nan",  "0x1p3", "1e400", "\t1"}) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.Text(), text);
    }
  }
}

// The desktop toolkit takes its locale from the environment; rates must still read the same.
TEST(StrToFloatTest, ReadsADecimalPointWhateverTheLocale) {
  // If neither comma-decimal locale is installed, the C locale stays and the test checks only the
  // plain case.
  const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (set == nullptr) set = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  EXPECT_DOUBLE_EQ(StrToFloat("0.256"), 0.256);
  EXPECT_THROW(StrToFloat("0,256"), ConversionError);
  // EXPECT checks do not return early, so this reset always runs and later tests read numbers in
  // the C locale.
  std::setlocale(LC_NUMERIC, "C");
}

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    long long rounded;
  };
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0},
                        Case{-1.5, -2}, Case{-2.5, -2}, Case{375.0, 375}, Case{0.49, 0},
                        Case{0.51, 1}, Case{2.75, 3}, Case{4.5, 4}}) {
    // Half-to-even: 2.5 and -2.5 give 2 and -2, and 4.5 gives 4, while 0.49 and 0.51 go to their
    // nearest whole number.
    EXPECT_EQ(Round(c.value), c.rounded) << c.value;
  }
  EXPECT_THROW(Round(1e300), ConversionError);
}

// The full-tray threshold of a letter mailing: Round(0.75 x maximum) + 1.
TEST(RoundTest, FullTrayThresholds) {
  struct Case {
    int max;
    long long threshold;
  };
  for (const Case& c : {Case{1, 2}, Case{2, 3}, Case{6, 5}, Case{10, 9}, Case{500, 376}}) {
    // Worked: max 6 gives Round(4.5) = 4, the even neighbour, plus 1 = 5; max 10 gives Round(7.5)
    // = 8, plus 1 = 9; max 500 gives 375, plus 1 = 376.
    EXPECT_EQ(Round(0.75 * c.max) + 1, c.threshold) << c.max;
  }
}

TEST(CaseTest, UpperCasingTouchesOnlyAToZ) {
  EXPECT_EQ(UpperCase("abilene tx 79601-{}~`\xe9\xff"), "ABILENE TX 79601-{}~`\xe9\xff");
  EXPECT_TRUE(SameTextIgnoringCase("Saint Paul", "SAINT PAUL"));
  EXPECT_FALSE(SameTextIgnoringCase("caf\xe9", "CAF\xc9"));  // Latin-1 letters stay apart
  EXPECT_FALSE(SameTextIgnoringCase("ab", "abc"));
  EXPECT_FALSE(SameTextIgnoringCase("[", "{"));  // '[' + 32 is '{', not a letter
}

TEST(CaseTest, LowerCasingTouchesOnlyAToZ) {
  EXPECT_EQ(LowerCase("ABILENE TX 79601-@[\\]^_\xc9\xde"), "abilene tx 79601-@[\\]^_\xc9\xde");
  EXPECT_EQ(LowerCase("Sort.TXT"), "sort.txt");
  EXPECT_EQ(LowerCase(""), "");
  // Every byte: only the 26 capitals move, each to its own small letter and back.
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    const bool capital = c >= 'A' && c <= 'Z';
    // Each capital moves up by 32 ('A' 65 to 'a' 97); every other byte, the high half included,
    // comes back unchanged.
    EXPECT_EQ(LowerChar(c), capital ? static_cast<char>(c + 32) : c) << i;
    if (capital) {
      EXPECT_EQ(UpperChar(LowerChar(c)), c) << i;
    }
  }
  std::string city = "san antonio \xe9";
  UpperCaseInPlace(city);
  EXPECT_EQ(city, "SAN ANTONIO \xe9");
}

TEST(TextHelpersTest, TrimPadAndIntToStr) {
  EXPECT_EQ(Trim("  a b \t\r"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(ZeroPad(5, 3), "005");
  // The width is a minimum, so a longer number is never cut.
  EXPECT_EQ(ZeroPad(1234, 3), "1234");
  EXPECT_EQ(ZeroPad(501, 5), "00501");
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(IntToStr(0), "0");
}

TEST(TextHelpersTest, AppendIntWritesWhatIntToStrGives) {
  for (long long v :
       {0LL, 7LL, -1LL, 99999LL, -600001LL, 2147483647LL, -9223372036854775807LL - 1}) {
    std::string out = "x";
    AppendInt(out, v);
    std::string expected = "x";
    expected += IntToStr(v);
    EXPECT_EQ(out, expected) << v;
  }
}

}  // namespace
}  // namespace corvant
