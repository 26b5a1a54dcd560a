// The rate chart page on the recording printer.
#include "print/rate_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/convert.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"

namespace corvant {
namespace {

// The text of rate line n in the fixture's table: "r" and the line number.
std::string RateOf(int line) {
  std::string text = "r";
  text += IntToStr(line);
  return text;
}

// 72 pixels per inch: one point is one pixel, so the log shows the page in points.
struct RateChartFixture {
  ScriptedUi ui;
  RecordingPrinter printer{612, 792, 72};
  PrintDialogSettings dialog;
  PrintJob job{ui, printer, dialog};
  Settings settings;

  RateChartFixture() {
    job.SetDateSource([] { return "12/13/26"; });
    settings.rates = TextList{""};
    for (int line = 1; line <= kRateCount; ++line) settings.rates.Add(RateOf(line));
  }
  // Every text drawn, by its place "x,y".
  std::map<std::string, std::string> TextsByPlace() const {
    std::map<std::string, std::string> out;
    for (const std::string& l : printer.Recording().LinesStartingWith("TextOut ")) {
      const std::string rest = l.substr(8);
      const auto space = rest.find(' ');
      out[rest.substr(0, space)] = rest.substr(space + 1);
    }
    return out;
  }
};

std::string Place(int x, int y) { return IntToStr(x) + "," + IntToStr(y); }


TEST(RateChartTest, OnePageOfSixChartsWithEveryRateInItsPlace) {
  RateChartFixture f;
  PrintRateCharts(f.job, f.settings.rates);
  EXPECT_EQ(f.printer.Documents(), 1);
  EXPECT_EQ(f.printer.Recording().LinesStartingWith("NewPage").size(), 0u);
  EXPECT_EQ(f.printer.Recording().LinesStartingWith("Title "),
            std::vector<std::string>{"Title Corvant Rates Chart"});
  EXPECT_FALSE(f.ui.printDialogs.at(0).pageNumbers);  // no page range offered
  EXPECT_TRUE(f.dialog.pageNumbers);                   // and offered again afterwards
  EXPECT_EQ(f.ui.printingPages, std::vector<std::string>{"1"});

  const auto texts = f.TextsByPlace();
  const std::string title = "Corvant Rate Charts - 12/13/26";
  // The recording canvas measures 6 px a character at 12 pt.
  EXPECT_EQ(texts.at(Place((612 - static_cast<int>(title.size()) * 6) / 2, 54)), title);

  struct Chart {
    const char* title;
    int columns;
    bool piecePound;
  } charts[] = {
      {"Standard Mail Regular Letter-Size Per Piece Rates:", 5, false},
      {"Standard Mail Regular Nonletter-Size Per Piece Rates:", 4, false},
      {"Standard Mail Regular Piece/Pound Rates:", 4, true},
      {"Standard Mail Nonprofit Letter-Size Per Piece Rates:", 5, false},
      {"Standard Mail Nonprofit Nonletter-Size Per Piece Rates:", 4, false},
      {"Standard Mail Nonprofit Piece/Pound Rates:", 4, true},
  };
  int y = 74, line = 1;
  int values = 0;
  for (const Chart& c : charts) {
    EXPECT_EQ(texts.at(Place(10, y)), c.title);
    y += 20;
    EXPECT_EQ(texts.at(Place(60, y)), "Entry");
    EXPECT_EQ(texts.at(Place(120, y)), "Nonautomation:");
    EXPECT_EQ(texts.at(Place(240, y)), "Automation:");
    y += 12;
    EXPECT_EQ(texts.at(Place(60, y)), "Discount");
    EXPECT_EQ(texts.at(Place(300, y)), c.columns == 5 ? "3-digit" : "3/5");
    if (c.columns == 5) {
      EXPECT_EQ(texts.at(Place(360, y)), "5-digit");
    }
    y += 12;
    std::vector<std::string> rows = {"None", "DBMC", "DSCF"};
    if (c.piecePound) rows.insert(rows.begin(), "Per Piece");
    for (const std::string& row : rows) {
      EXPECT_EQ(texts.at(Place(60, y)), row) << y;
      for (int col = 1; col <= c.columns; ++col) {
        EXPECT_EQ(texts.at(Place(60 + 60 * col, y)), RateOf(line)) << c.title;
        ++line;
        ++values;
      }
      y += 12;
      if (row == "Per Piece") {
        EXPECT_EQ(texts.at(Place(60, y)), "Per Pound");
        y += 12;
      }
    }
    y += 18;
  }
  EXPECT_EQ(line, 87);
  EXPECT_EQ(values, 86);
  EXPECT_EQ(y, 710);  // the page ends 710 pt below the top
  EXPECT_EQ(f.printer.Recording().LinesStartingWith("MoveTo ").back(), "MoveTo 0,710");
  // Each rate once: 86 values plus the titles and headings, nothing more.
  int rateTexts = 0;
  for (const auto& [place, text] : texts) rateTexts += text[0] == 'r' ? 1 : 0;
  EXPECT_EQ(rateTexts, 86);
}

TEST(RateChartTest, PrintRateChartReturnsTheNextLine) {
  RateChartFixture f;
  f.job.Run(PrintJobKind{"x", 1, false}, [&] {
    f.job.GetCanvas().MoveTo(0, 100);
    EXPECT_EQ(PrintRateChart(f.job, f.settings.rates, "T", kPerPieceChart, 5, 1), 16);
    EXPECT_EQ(f.job.GetCanvas().PenPos().y, 198);  // 98 pt
    EXPECT_EQ(PrintRateChart(f.job, f.settings.rates, "T", kPiecePoundChart, 4, 28), 44);
    EXPECT_EQ(f.job.GetCanvas().PenPos().y, 320);  // 122 pt
  });
}

// The chart shows each rate as stored, mistakes and all; only a missing line stops it, naming
// the file.
TEST(RateChartTest, RatesPrintAsTypedAndAMissingLineNamesTheFile) {
  RateChartFixture f;
  f.settings.rates[9] = "$0,209";
  PrintRateCharts(f.job, f.settings.rates);
  const auto texts = f.TextsByPlace();
  EXPECT_EQ(texts.at(Place(300, 74 + 44 + 12)), "$0,209");

  RateChartFixture cut;
  cut.settings.rates.Delete(86);
  EXPECT_THROW(PrintRateCharts(cut.job, cut.settings.rates), SettingsError);
  EXPECT_EQ(cut.printer.Recording().LinesStartingWith("EndDoc").size(), 0u);
}

TEST(RateChartTest, TwoCopiesAreTwoDocuments) {
  RateChartFixture f;
  f.ui.printAnswers.push_back(PrintChoice{1, 9999, 2});
  PrintRateCharts(f.job, f.settings.rates);
  EXPECT_EQ(f.printer.Documents(), 2);
  // The log split at each document's start: the two documents draw the same.
  std::vector<std::vector<std::string>> documents;
  for (const std::string& l : f.printer.Recording().Log()) {
    if (l == "BeginDoc") documents.emplace_back();
    if (!documents.empty()) documents.back().push_back(l);
  }
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(documents[0].back(), "Title Corvant Rates Chart");
  documents[0].pop_back();
  EXPECT_EQ(documents[0], documents[1]);
  EXPECT_EQ(f.dialog.copies, 1);
}

TEST(RateChartTest, CancelledPrintDialogPrintsNothing) {
  RateChartFixture f;
  f.ui.printAnswers.push_back(std::nullopt);
  PrintRateCharts(f.job, f.settings.rates);
  EXPECT_EQ(f.printer.Documents(), 0);
  EXPECT_TRUE(f.dialog.pageNumbers);
}

}  // namespace
}  // namespace corvant
