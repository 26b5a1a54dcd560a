/*
 * Checks the fixed code tables. Each mail code and container level maps to one text and back, and
 * only exact texts parse. Mail codes fall into fixed categories. A label's level comes from its
 * first two characters. A mixed receptacle rate is "Mixed" followed by a piece count. Each table
 * is also walked through the library's own lists, kMailCodes and kContainerLevels, with size
 * checks tying those lists to the hand-written cases.
 */
#include "common/mail_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/convert.h"

namespace corvant {
namespace {

TEST(MailCodeTest, TextsRoundTrip) {
  const struct {
    MailCode code;
    const char* text;
  } cases[] = {{MailCode::kRnal, "RNAL"},
               {MailCode::kRul, "RUL"},
               {MailCode::kRal, "RAL"},
               {MailCode::kRnaf, "RNAF"},
               {MailCode::kRaf, "RAF"}};
  // The count check makes the case table cover every entry of kMailCodes, so a code added to the
  // list without a case here fails the test.
  ASSERT_EQ(std::size(cases), std::size(kMailCodes));
  for (const auto& c : cases) {
    EXPECT_EQ(MailCodeText(c.code), c.text);
    EXPECT_EQ(MailCodeFromText(c.text), c.code) << c.text;
  }
  for (MailCode code : kMailCodes) EXPECT_EQ(MailCodeFromText(MailCodeText(code)), code);
}

TEST(MailCodeTest, OnlyTheExactTextsAreCodes) {
  // The bad texts cover wrong case, leading or trailing padding, a missing or extra character, a
  // carriage return, a container level text, and "R\0L", which as a C string ends at the NUL and
  // is read as just "R".
  for (const char* text :
       {"", "rnal", "Ral", "RNAL ", " RAF", "RNA", "RNALX", "RUL\r", "RA", "5D", "R\0L"}) {
    EXPECT_EQ(MailCodeFromText(text), std::nullopt) << text;
  }
  // The explicit length of 4 keeps the trailing NUL, so the parser must compare the whole string
  // and not stop at the first NUL byte.
  EXPECT_EQ(MailCodeFromText(std::string("RAL\0", 4)), std::nullopt);
}

TEST(MailCodeTest, Categories) {
  const struct {
    MailCode code;
    // The trayedLetters column is the expected result of IsNonautomationOrUpgradableLetters, true
    // for RNAL and RUL only.
    bool flats, automationLetters, automation, nonautomation, trayedLetters;
  } cases[] = {
      {MailCode::kRnal, false, false, false, true, true},
      {MailCode::kRul, false, true, false, false, true},
      {MailCode::kRal, false, true, true, false, false},
      {MailCode::kRnaf, true, false, false, true, false},
      {MailCode::kRaf, true, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MailCodeText(c.code));
    EXPECT_EQ(IsFlats(c.code), c.flats);
    EXPECT_EQ(IsAutomationLetters(c.code), c.automationLetters);
    EXPECT_EQ(IsAutomation(c.code), c.automation);
    EXPECT_EQ(IsNonautomation(c.code), c.nonautomation);
    EXPECT_EQ(IsNonautomationOrUpgradableLetters(c.code), c.trayedLetters);
  }
}

TEST(ContainerLevelTest, TextsLabelsAndLevelsOfLabels) {
  const struct {
    ContainerLevel level;
    const char* text;
    const char* key;
    const char* label;
  } cases[] = {
      {ContainerLevel::kFiveDigit, "5D", "01234", "5D 01234"},
      {ContainerLevel::kThreeDigit, "3D", "005", "3D 005"},
      {ContainerLevel::kScheme, "3S", "015", "3S 015"},
      {ContainerLevel::kScf, "SC", "15", "SC 15"},
      {ContainerLevel::kAdc, "AD", "5", "AD 5"},
      {ContainerLevel::kAadc, "AA", "12", "AA 12"},
      {ContainerLevel::kMixed, "MA", "", "MA"},
  };
  // As for mail codes, the cases must cover every entry of kContainerLevels.
  ASSERT_EQ(std::size(cases), std::size(kContainerLevels));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ContainerLevelText(c.level), c.text);
    EXPECT_EQ(ContainerLevelFromText(c.text), c.level);
    // A label is the level text, a space and the key; the mixed level with an empty key gives just
    // "MA", with no trailing space.
    EXPECT_EQ(ContainerLabel(c.level, c.key), c.label);
    EXPECT_EQ(LevelOfLabel(c.label), c.level);
    EXPECT_TRUE(HasLevel(c.label, c.level));
  }
  for (ContainerLevel level : kContainerLevels) {
    EXPECT_EQ(ContainerLevelFromText(ContainerLevelText(level)), level);
  }
}

TEST(ContainerLevelTest, UnknownLevelsAreNone) {
  for (const char* text : {"", "5", "5d", "MXD", "3s", "D5", "AD ", " AD"}) {
    EXPECT_EQ(ContainerLevelFromText(text), std::nullopt) << text;
  }
  // A label's level is its first two characters, whatever follows them.
  for (const char* label : {"", "M", "ma", "XX 1", " 5D 01234", "3-DIGIT 012"}) {
    EXPECT_EQ(LevelOfLabel(label), std::nullopt) << label;
  }
  // Only the first two characters are read, so "ADX" counts as an ADC label even with no space.
  EXPECT_EQ(LevelOfLabel("ADX"), ContainerLevel::kAdc);
  EXPECT_FALSE(HasLevel("AA 1", ContainerLevel::kAdc));
  // An empty label has no level, not even the mixed one.
  EXPECT_FALSE(HasLevel("", ContainerLevel::kMixed));
}

TEST(ReceptacleRateTest, MixedRates) {
  // The count is written in decimal after "Mixed", and 0 is written too.
  EXPECT_EQ(MixedRate(12), "Mixed12");
  EXPECT_EQ(MixedRate(0), "Mixed0");
  const struct {
    const char* rate;
    bool mixed;
  } cases[] = {{"Mixed12", true},
               {"Mixed", true},
               {"Mixedx", true},
               {"mixed12", false},
               {" Mixed12", false},
               {"Mixe", false},
               {kRateBasic, false},
               {kRateFiveDigit, false},
               {kRateThreeDigit, false},
               {kRateThreeFiveDigit, false},
               {"", false}};
  // IsMixedRate only checks for the case-sensitive prefix "Mixed", so a bare "Mixed" or "Mixedx"
  // passes while "mixed12" does not.
  for (const auto& c : cases) EXPECT_EQ(IsMixedRate(c.rate), c.mixed) << c.rate;
  EXPECT_EQ(MixedRatePieces(MixedRate(340)), 340);
  // The digits after the prefix are parsed, so leading zeros are allowed; no digits, or a trailing
  // non-digit, throws ConversionError.
  EXPECT_EQ(MixedRatePieces("Mixed007"), 7);
  EXPECT_THROW(MixedRatePieces("Mixed"), ConversionError);
  EXPECT_THROW(MixedRatePieces("Mixed1x"), ConversionError);
}

}  // namespace
}  // namespace corvant
