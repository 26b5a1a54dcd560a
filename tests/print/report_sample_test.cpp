// The sort report of the bundled sample list, sorted with the shipped tables, against pages
// written down by hand (tests/data/report/*.json): every text of every page at its y, at 300 dpi
// on a letter sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/load_tables.h"
#include "app/sort_lists.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "print/report.h"

namespace corvant {
namespace {

using PageTexts = std::vector<std::pair<int, std::string>>;  // (y, text), sorted

struct ExpectedReport {
  std::vector<std::string> mailTypeLines;  // lines 1 to 5
  std::vector<PageTexts> pages;
};

// Reads the one JSON string starting at s[i] (the opening quote); i ends after the closing one.
std::string JsonString(const std::string& s, std::size_t& i) {
  std::string out;
  for (++i; i < s.size() && s[i] != '"'; ++i) {
    if (s[i] == '\\') ++i;
    out += s[i];
  }
  // Steps past the closing quote, so the caller's next search for '"' finds the following string
  // and not the same one again.
  ++i;
  return out;
}

// The files are written one text to a line; a small reader for that shape is enough.
ExpectedReport ReadExpected(const std::string& path, const std::string& date) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  ExpectedReport report;
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("\"mailtype_lines_1_to_5\"") != std::string::npos) {
      // Searching from '[' skips the quoted key itself; each later quoted string on the line
      // becomes one mail type line.
      std::size_t i = line.find('[');
      while ((i = line.find('"', i)) != std::string::npos) {
        report.mailTypeLines.push_back(JsonString(line, i));
      }
    } else if (line.find("\"number\"") != std::string::npos) {
      // Each "number" key opens a new page, and the texts read after it belong to that page.
      report.pages.emplace_back();
    } else if (auto t = line.find("{\"text\": "); t != std::string::npos) {
      // Nine is the length of {"text": with its trailing blank, so i lands on the opening quote of
      // the text.
      std::size_t i = t + 9;
      std::string text = JsonString(line, i);
      // Only the first {DATE} in a text is replaced, with the same date the print job is given.
      if (const auto d = text.find("{DATE}"); d != std::string::npos) text.replace(d, 6, date);
      // stoi reads the digits after "y": and stops at the first character that is not part of the
      // number.
      const int y = std::stoi(line.substr(line.find("\"y\": ") + 5));
      report.pages.back().emplace_back(y, text);
    }
  }
  // set_difference needs both sides sorted in the same (y, text) order, so each expected page is
  // sorted here and each recorded page below.
  for (auto& page : report.pages) std::sort(page.begin(), page.end());
  return report;
}

// The texts drawn on every page of the recording.
std::vector<PageTexts> RecordedPages(const RecordingCanvas& canvas) {
  std::vector<PageTexts> pages;
  for (const std::string& l : canvas.Log()) {
    // BeginDoc and NewPage each start a page, so the recorded pages line up with the expected ones
    // by index.
    if (l == "BeginDoc" || l == "NewPage") pages.emplace_back();
    if (l.rfind("TextOut ", 0) != 0) continue;
    // In "TextOut 300,450 Page 1" the y is 450, between the first comma and the next blank, and
    // the text is "Page 1".
    const std::size_t comma = l.find(',');
    const std::size_t blank = l.find(' ', comma);
    pages.back().emplace_back(std::stoi(l.substr(comma + 1, blank - comma - 1)),
                              l.substr(blank + 1));
  }
  for (auto& page : pages) std::sort(page.begin(), page.end());
  return pages;
}

class SampleReportTest : public testing::TestWithParam<const char*> {};

TEST_P(SampleReportTest, EveryPageAsWrittenDown) {
  const std::string date = "12/13/26";
  const ExpectedReport expected = ReadExpected(
      std::string(CORVANT_SOURCE_DIR) + "/tests/data/report/" + GetParam() + ".json", date);
  ASSERT_EQ(expected.mailTypeLines.size(), 5u);

  TempDir dir;
  CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  AppState state(dir.Path());
  ScriptedUi ui;
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  for (int line = 1; line <= 5; ++line) {
    state.settings.mailType[line] = expected.mailTypeLines[static_cast<std::size_t>(line - 1)];
  }
  ui.openAnswers.push_back(std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt");
  ui.answerDialogs = PressOk();

  RecordingPrinter printer(2550, 3300, 300);
  RunPlan plan;
  // SortLists calls this to print; each call builds a new job on the same printer, so all output
  // lands in one recording.
  plan.report = [&](bool sortReport) {
    PrintJob job(ui, printer, state.printDialog);
    job.SetDateSource([&] { return date; });
    EXPECT_TRUE(PrintReport(
        job, ReportSources{state.sort, state.pieces, state.settings, state.tables, state.dataDir},
        sortReport));
  };
  ASSERT_EQ(SortLists(state, ui, plan), SortOutcome::Sorted);

  const std::vector<PageTexts> pages = RecordedPages(printer.Recording());
  ASSERT_EQ(pages.size(), expected.pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    PageTexts missing, extra;
    // Duplicates count: a text expected twice at one y and drawn once is still reported as
    // missing.
    std::set_difference(expected.pages[p].begin(), expected.pages[p].end(), pages[p].begin(),
                        pages[p].end(), std::back_inserter(missing));
    std::set_difference(pages[p].begin(), pages[p].end(), expected.pages[p].begin(),
                        expected.pages[p].end(), std::back_inserter(extra));
    // Comparing with an empty list makes a failure print the exact (y, text) pairs.
    EXPECT_EQ(missing, PageTexts{});
    EXPECT_EQ(extra, PageTexts{});
  }
  EXPECT_EQ(printer.Recording().LinesStartingWith("StretchDraw ").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleReportTest,
                         testing::Values("letters-regular", "automation-letters-3.2oz",
                                         "flats-nonprofit-3.2oz"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Characters other than letters and digits become underscores, so
                           // "automation-letters-3.2oz" names its test automation_letters_3_2oz.
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace corvant
