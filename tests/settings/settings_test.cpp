#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "common/convert.h"
#include "common/text_list.h"

namespace corvant {
namespace {

// Only the one-character text "t" counts as checked; "f", "T", "true", blank-padded text and empty
// lines all read as unchecked rather than failing.
TEST(SettingCheckedTest, OnlyExactlyLowerCaseTIsChecked) {
  const TextList prefs{"", "t", "f", "T", "true", "", " t", "t "};
  EXPECT_TRUE(SettingChecked(prefs, 1));
  for (int line = 2; line < prefs.Count(); ++line) {
    EXPECT_FALSE(SettingChecked(prefs, line)) << '"' << prefs[line] << '"';
  }
}

// A missing line is never read as a value ("not checked", say): it ends the command with a
// message that names the file and the line.
TEST(SettingTextTest, AMissingLineNamesTheFile) {
  Settings settings;
  settings.prefs = TextList{"", "t", "f"};
  EXPECT_THROW(SettingChecked(settings.prefs, 3), SettingsError);
  // The call is repeated to inspect the message, which EXPECT_THROW does not expose; if nothing
  // were thrown the catch would be skipped and the text left unchecked.
  try {
    SettingChecked(settings.prefs, 3);
  } catch (const SettingsError& e) {
    EXPECT_STREQ(e.what(), "Line 3 of the settings file prefs.dat is missing; the file is cut short.");
  }
  EXPECT_THROW(SettingText(settings.mailer, 1), SettingsError);
  // The same overrun on a temporary list that is no field of a Settings gives ConversionError
  // instead of SettingsError.
  EXPECT_THROW(SettingChecked(TextList{"", "t"}, 2), ConversionError);
}

TEST(SettingRangeTest, NumbersOutsideTheirRangeAreRefusedNamingFileAndLine) {
  struct Case {
    std::string file;
    int line;
    std::string text;
    bool ok;
  } cases[] = {
      {"fonts.dat", 2, "11", true},
      {"fonts.dat", 2, "1", true},
      {"fonts.dat", 6, "144", true},
      {"fonts.dat", 3, "2147483647", false},
      {"fonts.dat", 4, "0", false},
      {"fonts.dat", 5, "-8", false},
      {"fonts.dat", 6, "145", false},
      {"fonts.dat", 2, "99999999999999999999", false},
      {"mailtype.dat", 7, "500", true},
      {"mailtype.dat", 7, "10000", true},
      {"mailtype.dat", 7, "10001", false},
      {"mailtype.dat", 7, "0", false},
      {"mailtype.dat", 6, "376", true},
      {"mailtype.dat", 6, "1500000000", false},
      {"mailtype.dat", 6, "-2147483648", false},
      {"mailtype.dat", 6, "0", false},
      {"mailtype.dat", 5, "3.5", true},
      {"mailtype.dat", 5, "16", true},
      {"mailtype.dat", 5, "16.5", false},
      {"mailtype.dat", 5, "0", false},
      {"mailtype.dat", 5, "1e300", false},
  };
  for (const Case& c : cases) {
    // A fresh Settings for each case keeps one case's text from reaching the next; the base values
    // all lie in range.
    Settings s;
    s.mailType = TextList{"", "0", "0", "0", "1", "3", "376", "500"};
    s.fonts = TextList{"", "Arial", "11", "11", "8", "10", "10"};
    (c.file == "fonts.dat" ? s.fonts : s.mailType)[c.line] = c.text;
    const auto read = [&] {
      if (c.file == "fonts.dat") return static_cast<double>(LabelFontSize(s, c.line));
      if (c.line == 7) return static_cast<double>(TrayMaximum(s));
      if (c.line == 6) return static_cast<double>(FullTrayThreshold(s));
      return PieceWeight(s);
    };
    if (c.ok) {
      // Comparing with StrToFloat of the text checks "3.5" and "11" the same way.
      EXPECT_DOUBLE_EQ(read(), StrToFloat(c.text)) << c.file << c.line << c.text;
      continue;
    }
    try {
      read();
      ADD_FAILURE() << c.file << ":" << c.line << " " << c.text << " was read";
    } catch (const SettingsError& e) {
      EXPECT_EQ(e.File(), c.file);
      EXPECT_EQ(e.Line(), c.line);
      const std::string what = e.what();
      // A find result of 0 requires the prefix at the very start of the message, not just
      // somewhere in it.
      EXPECT_EQ(what.find("Line " + IntToStr(c.line) + " of the settings file " + c.file), 0u)
          << what;
      EXPECT_NE(what.find(c.text), std::string::npos) << what;
    }
  }
}

// Words, a unit suffix and an empty line fail the number conversion itself, so these throw
// ConversionError rather than the range error.
TEST(SettingRangeTest, TextThatIsNoNumberFailsItsConversion) {
  Settings s;
  s.fonts = TextList{"", "Arial", "eleven", "11pt", "", "10", "10"};
  for (int line : {2, 3, 4}) EXPECT_THROW(LabelFontSize(s, line), ConversionError) << line;
}

// Each pair is n and the expected threshold, Round(0.75 * n) + 1 with halves going to the even
// integer. 2 gives 1.5, rounded to 2, so 3; 6 gives 4.5, rounded to 4, so 5; 10 gives 7.5, rounded
// to 8, so 9; 500 gives 375, so 376.
TEST(SettingRangeTest, FullTrayThresholdRoundsHalvesToEven) {
  const int cases[][2] = {{1, 2}, {2, 3}, {6, 5}, {10, 9}, {100, 76}, {500, 376}};
  for (const auto& c : cases) EXPECT_EQ(FullTrayThresholdFor(c[0]), c[1]) << c[0];
}

// SettingInt accepts a leading minus and a leading blank but refuses a trailing blank, letters, a
// line past the end (the list stops at 7) and a negative line, all with ConversionError.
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

// The text comes back verbatim, and an empty line is a value, unlike a missing line.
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
  EXPECT_THROW(MailerEntryOf(noLine), SettingsError);  // names mailer.dat and the line
}

TEST(RegularRatesTest, OnlyExactlyZero) {
  for (const char* regNon : {"0", "1", "00", "", "f"}) {
    Settings settings;
    settings.mailType = {"", "0", regNon};
    EXPECT_EQ(RegularRates(settings), std::string(regNon) == "0") << '"' << regNon << '"';
  }
  Settings noLine;
  noLine.mailType = {"", "0"};
  EXPECT_THROW(RegularRates(noLine), SettingsError);
}

TEST(PieceWeightGivenTest, OnlyExactlyOne) {
  for (const char* wtMin : {"1", "0", "01", "", "t"}) {
    Settings settings;
    settings.mailType = {"", "0", "0", "0", wtMin, "2.5"};
    EXPECT_EQ(PieceWeightGiven(settings), std::string(wtMin) == "1") << '"' << wtMin << '"';
  }
  Settings noLine;
  noLine.mailType = {"", "0", "0", "0"};
  EXPECT_THROW(PieceWeightGiven(noLine), SettingsError);
}

// The shipped files read through the readers as the program will read them.
TEST(ShippedSettingsTest, ReadAsDistributed) {
  // The files come from the tables directory under CORVANT_SOURCE_DIR, so this test depends on the
  // source tree rather than on built files.
  const std::string dir = std::string(CORVANT_SOURCE_DIR) + "/tables/";
  const TextList mailType = TextList::ReadFile(dir + kMailTypeFile);
  EXPECT_EQ(SettingInt(mailType, mailtype::kMailType), 0);
  EXPECT_EQ(SettingText(mailType, mailtype::kLtrFlt), "0");
  // The shipped threshold must agree with the shipped tray maximum by the same formula that
  // FullTrayThresholdFor is tested against.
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
  // A nonprofit rate sits kNonprofitRateOffset lines after its regular rate.
  EXPECT_DOUBLE_EQ(SettingDecimal(rates, 9 + kNonprofitRateOffset), 0.101);
  // Every rate line must parse as a decimal above zero.
  for (int line = 1; line <= kRateCount; ++line) EXPECT_GT(SettingDecimal(rates, line), 0.0);
}

}  // namespace
}  // namespace corvant
