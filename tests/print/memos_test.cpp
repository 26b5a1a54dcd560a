/*
 * Checks the fixed texts returned by ReportMemo1, ReportMemo2, ReportMemo3 and Reasons, which are
 * lists of lines indexed from zero. The tests cover each list's line count, which lines are empty
 * or end in a blank, and that no line begins with a blank. They also check that double quotes
 * inside the texts come through unchanged and that Reasons holds the expected sentence at given
 * indices.
 */
#include "print/memos.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvant {
namespace {

// Returns the last character as a one-character string, or "" for an empty line, so the
// blank-ending check needs no size guard.
std::string Last(const std::string& s) { return s.empty() ? "" : s.substr(s.size() - 1); }

TEST(MemosTest, LineCountsEmptyLinesAndEndings) {
  struct Case {
    const char* name;
    const std::vector<std::string>& lines;
    std::size_t count;
    std::vector<std::size_t> empty;       // lines that are empty
    std::vector<std::size_t> endInBlank;  // lines whose last character is a blank
  };
  const Case cases[] = {
      {"ReportMemo1", ReportMemo1(), 5, {}, {}},
      {"ReportMemo2", ReportMemo2(), 3, {}, {1}},
      {"ReportMemo3", ReportMemo3(), 13, {2, 7}, {0}},
      {"Reasons", Reasons(), 7, {0, 1, 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lines.size(), c.count);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const bool empty = std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end();
      const bool blank =
          std::find(c.endInBlank.begin(), c.endInBlank.end(), i) != c.endInBlank.end();
      EXPECT_EQ(c.lines[i].empty(), empty) << i;
      EXPECT_EQ(Last(c.lines[i]) == " ", blank) << i;
      if (!c.lines[i].empty()) {
        // A line may end in a blank, but no non-empty line may start with one.
        EXPECT_NE(c.lines[i][0], ' ') << i;
      }
    }
  }
}

TEST(MemosTest, QuotesInsideTheTextsAreKept) {
  // The quoted list name runs across two lines of the first memo.
  EXPECT_EQ(ReportMemo1()[3].substr(ReportMemo1()[3].size() - 14), "in a \"Rejected");
  EXPECT_EQ(ReportMemo1()[4], "and Questionable Zip Codes\" list at the end of this report.");
  EXPECT_EQ(ReportMemo2()[2], "all lines should add up to the \"Total - Part D\" shown.)");
  EXPECT_EQ(ReportMemo3()[11],
            "2.) Any package thicker than 6\" must be split into smaller packages.");
}

TEST(MemosTest, ReasonsByProblemCode) {
  // Reasons is indexed by problem code; codes 0, 1 and 5 hold empty lines.
  EXPECT_EQ(Reasons()[2], "Zip code has too few or too many digits.");
  EXPECT_EQ(Reasons()[3], "State does not match zip code.");
  EXPECT_EQ(Reasons()[4], "City does not match zip code.");
  EXPECT_EQ(Reasons()[6], "There is no post office with this zip code.");
}

}  // namespace
}  // namespace corvant
