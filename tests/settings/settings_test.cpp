#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "common/convert.h"
#include "common/text_list.h"

namespace corvant {
namespace {

TEST(SettingCheckedTest, OnlyExactlyLowerCaseTIsChecked) {
  const TextList prefs{"", "t", "f", "T", "true", "", " t", "t "};
  EXPECT_TRUE(SettingChecked(prefs, 1));
  for (int line = 2; line < prefs.Count(); ++line) {
    EXPECT_FALSE(SettingChecked(prefs, line)) << '"' << prefs[line] << '"';
  }
  EXPECT_FALSE(SettingChecked(prefs, 8));  // a missing line is not checked
}

TEST(SettingIntTest, ConvertsRadioIndexesAndSizes) {
  const TextList mailer{"", "AUSTIN", "TX", "78701", "-1", " 2", "2 ", "x"};
  EXPECT_EQ(SettingInt(mailer, 3), 78701);
  EXPECT_EQ(SettingInt(mailer, 4), -1);  // no button chosen
  EXPECT_EQ(SettingInt(mailer, 5), 2);
  EXPECT_THROW(SettingInt(mailer, 6), ConversionError);
  EXPECT_THROW(SettingInt(mailer, 7), ConversionError);
  EXPECT_THROW(SettingInt(mailer, 1), ConversionError);
  EXPECT_THROW(SettingInt(mailer, 8), ConversionError);  // missing line
  EXPECT_THROW(SettingInt(mailer, -1), ConversionError);
}

TEST(SettingDecimalTest, ConvertsRatesAndWeights) {
  const TextList rates{"", "0.256", "5.", ".5", "$0.25", "0,25", ""};
  EXPECT_DOUBLE_EQ(SettingDecimal(rates, 1), 0.256);
  EXPECT_DOUBLE_EQ(SettingDecimal(rates, 2), 5.0);
  EXPECT_DOUBLE_EQ(SettingDecimal(rates, 3), 0.5);
  for (int line : {4, 5, 6, 7}) EXPECT_THROW(SettingDecimal(rates, line), ConversionError) << line;
}

TEST(SettingTextTest, GivesTheLineAsStored) {
  const TextList fonts{"", "Arial", ""};
  EXPECT_EQ(SettingText(fonts, 1), "Arial");
  EXPECT_EQ(SettingText(fonts, 2), "");
  EXPECT_THROW(SettingText(fonts, 3), ConversionError);
}

TEST(MailerEntryTest, OnlyOneAndTwoEarnADiscount) {
  const struct {
    const char* send;
    MailerEntry entry;
  } cases[] = {{"1", MailerEntry::kScf},    {"2", MailerEntry::kBmc},   {"0", MailerEntry::kLocal},
               {"-1", MailerEntry::kLocal}, {"3", MailerEntry::kLocal}, {" 1", MailerEntry::kLocal},
               {"02", MailerEntry::kLocal}, {"", MailerEntry::kLocal}};
  for (const auto& c : cases) {
    Settings settings;
    settings.mailer = {"", "AUSTIN", "TX", "78701", c.send};
    EXPECT_EQ(MailerEntryOf(settings), c.entry) << '"' << c.send << '"';
  }
  Settings noLine;
  noLine.mailer = {"", "AUSTIN", "TX", "78701"};
  EXPECT_THROW(MailerEntryOf(noLine), ConversionError);
}

TEST(RegularRatesTest, OnlyExactlyZero) {
  for (const char* regNon : {"0", "1", "00", "", "f"}) {
    Settings settings;
    settings.mailType = {"", "0", regNon};
    EXPECT_EQ(RegularRates(settings), std::string(regNon) == "0") << '"' << regNon << '"';
  }
  Settings noLine;
  noLine.mailType = {"", "0"};
  EXPECT_THROW(RegularRates(noLine), ConversionError);
}

TEST(PieceWeightGivenTest, OnlyExactlyOne) {
  for (const char* wtMin : {"1", "0", "01", "", "t"}) {
    Settings settings;
    settings.mailType = {"", "0", "0", "0", wtMin, "2.5"};
    EXPECT_EQ(PieceWeightGiven(settings), std::string(wtMin) == "1") << '"' << wtMin << '"';
  }
  Settings noLine;
  noLine.mailType = {"", "0", "0", "0"};
  EXPECT_THROW(PieceWeightGiven(noLine), ConversionError);
}

// The shipped files read through the readers as the program will read them.
TEST(ShippedSettingsTest, ReadAsDistributed) {
  const std::string dir = std::string(CORVANT_SOURCE_DIR) + "/tables/";
  const TextList mailType = TextList::ReadFile(dir + kMailTypeFile);
  EXPECT_EQ(SettingInt(mailType, mailtype::kMailType), 0);
  EXPECT_EQ(SettingText(mailType, mailtype::kLtrFlt), "0");
  EXPECT_EQ(SettingInt(mailType, mailtype::kFullTrayThreshold),
            Round(0.75 * SettingInt(mailType, mailtype::kTrayMax)) + 1);
  const TextList prefs = TextList::ReadFile(dir + kPrefsFile);
  EXPECT_FALSE(SettingChecked(prefs, prefs::kSkipState));
  EXPECT_TRUE(SettingChecked(prefs, prefs::kReport));
  const TextList fonts = TextList::ReadFile(dir + kFontsFile);
  EXPECT_EQ(SettingText(fonts, fonts::kFontName), "Arial");
  EXPECT_EQ(SettingInt(fonts, fonts::kTrayBottom), 8);

  const TextList rates = TextList::ReadFile(dir + kRatesFile);
  ASSERT_EQ(rates.Count(), kRateCount + 1);
  EXPECT_EQ(rates[0], "");
  // The nonprofit 3-digit automation letter rate with DBMC entry is line 52, regular line 9.
  EXPECT_DOUBLE_EQ(SettingDecimal(rates, 9), 0.174);
  EXPECT_DOUBLE_EQ(SettingDecimal(rates, 9 + kNonprofitRateOffset), 0.101);
  for (int line = 1; line <= kRateCount; ++line) EXPECT_GT(SettingDecimal(rates, line), 0.0);
}

}  // namespace
}  // namespace corvant
