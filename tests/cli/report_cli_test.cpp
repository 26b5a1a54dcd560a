// corvant-cli sort --report on the sample list for letters and flats, regular and nonprofit,
// with and without a piece weight: every word of every page as the worked examples in
// tests/data/report write them down, page by page, in the PDF.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "common/text_list.h"
#include "shell_run.h"

namespace corvant {
namespace {

// Checks the PDF report of corvant-cli sort against worked examples in tests/data/report, one
// parameterized test per example. ReadExample scans each example's JSON line by line without a
// JSON parser: QuotedStrings pulls out the quoted strings, the mailtype_lines_1_to_5 entry gives
// five mailtype.dat lines, each "number" object opens a new page and each "text" string adds its
// words to that page. The test writes those lines, sorts the sample list with --report, then
// requires the same page count and every example word of each page among the words pdftotext finds
// there.
struct Example {
  std::vector<std::string> mailTypeLines;  // lines 1 to 5
  std::vector<std::set<std::string>> pageWords;
};

std::set<std::string> Words(const std::string& text) {
  std::set<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    // Words holding the {DATE} placeholder are left out, so the date of the run never has to
    // match.
    if (w.find("{DATE}") == std::string::npos) words.insert(w);
  }
  return words;
}

// The quoted strings of a line, with \" and \\ undone.
std::vector<std::string> QuotedStrings(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    std::string s;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      // A backslash is dropped and the character after it kept, so \" stays inside the string; an
      // unclosed quote takes the rest of the line.
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      s += line[i];
    }
    out.push_back(s);
  }
  return out;
}

Example ReadExample(const std::string& name) {
  Example e;
  std::ifstream in(std::string(CORVANT_SOURCE_DIR) + "/tests/data/report/" + name + ".json");
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> q = QuotedStrings(line);
    if (!q.empty() && q[0] == "mailtype_lines_1_to_5")
      e.mailTypeLines.assign(q.begin() + 1, q.end());
    // The test is textual: a page object must open on one line with {"number": for later text
    // lines to join it, and text before any page is ignored.
    if (line.find("{\"number\":") != std::string::npos) e.pageWords.emplace_back();
    if (q.size() >= 2 && q[0] == "text" && !e.pageWords.empty()) {
      for (const std::string& w : Words(q[1])) e.pageWords.back().insert(w);
    }
  }
  return e;
}

class ReportCliExample : public testing::TestWithParam<const char*> {};

TEST_P(ReportCliExample, EveryWordOfEveryPageInThePdf) {
  const Example e = ReadExample(GetParam());
  ASSERT_EQ(e.mailTypeLines.size(), 5u);
  ASSERT_FALSE(e.pageWords.empty());
  ASSERT_GT(e.pageWords[0].size(), 100u);  // the summary page is read whole
  TempDir dir;
  CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  const std::string mailType = dir.File("tables/mailtype.dat");
  TextList lines = TextList::ReadFile(mailType);
  for (int i = 1; i <= 5; ++i) lines[i] = e.mailTypeLines[static_cast<std::size_t>(i - 1)];
  lines.WriteFile(mailType);

  const std::string pdf = dir.File("report.pdf");
  const ShellRun run = RunCli({"--dir", dir.Path(), "sort", "--quiet", "--yes", "--report", pdf,
                               std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Shell("pdfinfo " + Quote(pdf) + " | sed -n 's/^Pages: *//p'").out,
            std::to_string(e.pageWords.size()) + "\n");
  for (std::size_t p = 0; p < e.pageWords.size(); ++p) {
    const std::string n = std::to_string(p + 1);
    const std::set<std::string> printed =
        Words(Shell("pdftotext -f " + n + " -l " + n + " " + Quote(pdf) + " -").out);
    std::string missing;
    for (const std::string& w : e.pageWords[p]) {
      // Only example words missing from the page fail the test; extra words on the printed page
      // are allowed.
      if (printed.count(w) == 0) missing += " " + w;
    }
    EXPECT_EQ(missing, "") << "page " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportCliExample,
                         testing::Values("letters-regular", "automation-letters-3.2oz",
                                         "flats-nonprofit-3.2oz"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "automation-letters-3.2oz" becomes automation_letters_3_2oz.
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace corvant
