/*
 * Prints the postal label lists with PrintPostalList onto a recording printer and compares every
 * drawn text and its position. Each row has prefixes or ranges at the left margin, the label name
 * right-aligned, and any third text in the centre column. Rows are 24 pt apart from 72 pt, and
 * long lists break onto pages under a running header. The fixture fixes the date and prints a
 * letter page at 72 dpi, so coordinates are plain points. BreakPrefixText, which splits a long
 * prefix list into column-wide lines, is also tested on its own.
 */
#include "print/postal_lists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/convert.h"
#include "common/testing/chart.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"

namespace corvant {
namespace {

// A letter page at 72 pixels per inch, so a point is a pixel; Arial 10 pt is 5 pixels a
// character on the recording canvas. The right margin is at 576, the centre column at 288.
struct PostalListFixture : testing::Test {
  PostalTables tables;
  ScriptedUi ui;
  RecordingPrinter printer{612, 792, 72};
  PrintDialogSettings dialog;
  // Must stay declared after ui, printer and dialog, because members are built in declaration
  // order and the job takes references to all three.
  PrintJob job{ui, printer, dialog};

  PostalListFixture() {
    job.SetDateSource([] { return "12/12/26"; });
  }

  std::vector<std::string> Print(int kind) {
    PrintPostalList(job, tables, kind);
    // Keeps only the drawn texts, each logged as "TextOut x,y text".
    return printer.Recording().LinesStartingWith("TextOut");
  }
  static std::string At(int x, int y, const std::string& text) {
    return "TextOut " + IntToStr(x) + "," + IntToStr(y) + " " + text;
  }
  // The x at which a right-aligned 10 pt text must start so that it ends on the 576 margin.
  static int RightX(const std::string& text) { return 576 - 5 * static_cast<int>(text.size()); }
};

TEST_F(PostalListFixture, ScfRowsWithTheirPrefixesAndTitle) {
  // List entry 0 and the empty entry 2 have no chart prefix; entry 2 prints as a blank label with
  // "No Zips Shown For This Label". Chart values point at list entries, and 147's value of -3
  // still selects entry 3.
  tables.Table(PostalTable::ScfList) = {"", "BUFFALO NY 140", "", "ROCHESTER NY 144"};
  tables.Table(PostalTable::ScfChart) = ChartOf({{140, 1}, {141, 1}, {142, 1}, {147, -3}});
  const auto lines = Print(12);
  const std::string heading = "Sectional Center Facilities Labels - 12/12/26";
  // The heading is centred using 6 pixels a character for bold 12 pt, on the top line at 36.
  const std::vector<std::string> expected = {
      At((612 - 6 * static_cast<int>(heading.size())) / 2, 36, heading),
      At(36, 72, "140-142"),
      At(RightX("SCF BUFFALO NY 140"), 72, "SCF BUFFALO NY 140"),
      At(36, 96, "No Zips Shown For This Label"),
      At(RightX("SCF Blank Label"), 96, "SCF Blank Label"),
      At(36, 120, "147"),
      At(RightX("SCF ROCHESTER NY 144"), 120, "SCF ROCHESTER NY 144"),
  };
  EXPECT_EQ(lines, expected);
  const auto fonts = printer.Recording().LinesStartingWith("Font");
  ASSERT_GE(fonts.size(), 3u);
  EXPECT_EQ(fonts[1], "Font Arial 12 bold");  // the heading
  EXPECT_EQ(fonts[2], "Font Arial 10");       // the rows
  EXPECT_EQ(ui.printingPages.front(), "1");
  EXPECT_EQ(printer.Documents(), 1);
}

TEST_F(PostalListFixture, ThreeDigitUniqueCityInTheCentreColumn) {
  tables.Table(PostalTable::ThreeDigitList) = {"", "ABILENE TX", ""};
  // In the three-digit list, 796's negative value keeps it inside the 795-796 range and also puts
  // it alone in the centre column.
  tables.Table(PostalTable::ThreeDigitChart) = ChartOf({{795, 1}, {796, -1}});
  const auto lines = Print(11);
  const std::vector<std::string> rows(lines.begin() + 1, lines.end());
  const std::vector<std::string> expected = {
      At(36, 72, "795-796"), At(RightX("ABILENE TX"), 72, "ABILENE TX"), At(288, 72, "796"),
      At(36, 96, "No Zips Shown For This Label"), At(RightX("Blank Label"), 96, "Blank Label")};
  EXPECT_EQ(rows, expected);
}

TEST_F(PostalListFixture, StateExceptionsShowZipAndStateWithoutPrefixes) {
  // Entries split at "*" into a zip, drawn right-aligned, and a state, drawn in the centre; no
  // prefix column is drawn.
  tables.Table(PostalTable::StateExceptions) = {"", "06390*NY", "20588*MD"};
  const auto lines = Print(18);
  const std::vector<std::string> rows(lines.begin() + 1, lines.end());
  const std::vector<std::string> expected = {At(RightX("06390"), 72, "06390"), At(288, 72, "NY"),
                                             At(RightX("20588"), 96, "20588"), At(288, 96, "MD")};
  EXPECT_EQ(rows, expected);
  EXPECT_NE(lines[0].find("Zip Codes in Unexpected States - 12/12/26"), std::string::npos);
}

// A row with a third text is followed 12 pt lower than one without; a broken prefix text
// pushes the next row down by its extra lines.
TEST_F(PostalListFixture, RowSpacingFollowsThirdTextAndPrefixLines) {
  std::map<int, int> values = {{790, 1}, {900, 3}};
  // Odd prefixes 1 to 159 all point at entry 2 ("WIDE 001**X"); "**" separates the label name from
  // its third text.
  for (int p = 1; p <= 160; p += 2) values[p] = 2;  // 80 lone prefixes: a text 4 columns wide
  tables.Table(PostalTable::SchemeChart) = ChartOf(values);
  tables.Table(PostalTable::SchemeList) = {"", "AMARILLO TX 790**790-791", "WIDE 001**X",
                                           "LAST 900"};
  const auto lines = Print(13);
  struct Drawn {
    int x, y;
    std::string text;
  };
  std::vector<Drawn> drawn;
  for (const auto& l : lines) {
    const auto comma = l.find(',');
    const auto blank = l.find(' ', comma);
    // Offset 8 skips "TextOut "; x runs to the comma, and y runs to the next blank.
    drawn.push_back({StrToInt(l.substr(8, comma - 8)),
                     StrToInt(l.substr(comma + 1, blank - comma - 1)), l.substr(blank + 1)});
  }
  auto yOf = [&](const std::string& text) {
    for (const auto& d : drawn) {
      if (d.text == text) return d.y;
    }
    return -1;
  };
  EXPECT_EQ(yOf("AMARILLO TX 790"), 72);
  EXPECT_EQ(yOf("790-791"), 72 + 12);  // the third text, on a line of its own
  const int wide = 72 + 12 + 24;
  EXPECT_EQ(yOf("WIDE 001"), wide);
  // 80 prefixes, 398 characters, 1990 pixels against a column of 288: 7 lines.
  std::vector<std::string> prefixLines;
  for (const auto& d : drawn) {
    // The left-column texts within seven 12 pt lines of the WIDE row are its prefix lines.
    if (d.x == 36 && d.y >= wide && d.y < wide + 7 * 12) prefixLines.push_back(d.text);
  }
  ASSERT_EQ(prefixLines.size(), 7u) << testing::PrintToString(lines);
  for (std::size_t i = 1; i < prefixLines.size(); ++i) {
    EXPECT_EQ(prefixLines[i].find_first_not_of("0123456789"), 3u) << prefixLines[i];
    EXPECT_EQ(prefixLines[i - 1].substr(prefixLines[i - 1].size() - 2), ", ");
  }
  EXPECT_EQ(yOf("X"), wide + 12);
  // The LAST row comes after the six extra prefix lines and the third-text line, plus the 24 pt
  // row gap.
  EXPECT_EQ(yOf("LAST 900"), wide + 12 + 12 * 6 + 24);
}

// With width equal to character count and a column a third of the text, no line may exceed the
// column, so the text needs four lines. Every break falls after ", ", so joining the lines gives
// back the text. A short text stays on one line.
TEST(BreakPrefixText, ThreeTimesTheColumnIsBrokenIntoFourLines) {
  std::string text;
  for (int p = 1; p <= 60; p += 2) text += (text.empty() ? "" : ", ") + ZeroPad(p, 3);
  auto width = [](const std::string& t) { return static_cast<int>(t.size()); };
  const int column = static_cast<int>(text.size()) / 3;
  const auto lines = BreakPrefixText(text, column, width);
  ASSERT_EQ(lines.size(), 4u);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    joined += lines[i];
    if (i > 0) {
      EXPECT_EQ(lines[i].find(", "), 3u) << lines[i];  // a whole prefix first
    }
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(BreakPrefixText("001-003", 100, width), std::vector<std::string>{"001-003"});
}

// Sixty ADC rows with an empty chart make every row a "No Zips" row; only page 2 is asked for.
TEST_F(PostalListFixture, LongListBreaksPagesWithTheTitleInTheHeader) {
  TextList list{""};
  for (int k = 1; k <= 60; ++k) list.Add("ADC TOWN " + ZeroPad(k, 3));
  tables.Table(PostalTable::AdcList) = list;
  tables.Table(PostalTable::AdcChart) = ChartOf({});
  dialog.fromPage = 2;
  dialog.toPage = 2;
  const auto lines = Print(14);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Area Distribution Center Labels - 12/12/26 - Page 2"),
            std::string::npos);
  // Page 1 holds rows 1 to 30 ((792 - 72) / 24); page 2 starts at 66 pt with row 31.
  EXPECT_EQ(lines[1], At(36, 66, "No Zips Shown For This Label"));
  EXPECT_EQ(lines[2], At(RightX("ADC TOWN 031"), 66, "ADC TOWN 031"));
  EXPECT_EQ(lines.back(), At(RightX("ADC TOWN 060"), 66 + 29 * 24, "ADC TOWN 060"));
}

}  // namespace
}  // namespace corvant
