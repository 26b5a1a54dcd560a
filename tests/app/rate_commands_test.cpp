#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "app/commands.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "settings/rate_dialogs.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

// The text the fixture gives rate line i: "r<i>".
std::string RateText(int i) {
  std::string text = "r";
  text += std::to_string(i);
  return text;
}

// A data directory whose rates.dat holds "r1" .. "r86", written with bare LF line ends so that a
// rewrite (always CR LF) shows.
struct RateFixture {
  fs::path dir;
  AppState state{"unused/"};
  Settings& settings = state.settings;
  ScriptedUi ui;
  // The boxes retyped in each dialog answered OK, in turn; with none left a dialog is cancelled.
  std::deque<std::map<int, std::string>> retyped;
  struct Shown {
    int dialog;
    std::vector<std::string> boxes;
  };
  std::vector<Shown> rateDialogs;

  RateFixture() {
    ui.answerDialogs = AnswerAs<RateDialogModel>([this](RateDialogModel& m) {
      rateDialogs.push_back({m.Number(), m.Boxes()});
      if (retyped.empty()) return false;
      for (const auto& [index, text] : retyped.front()) m.SetBox(index, text);
      retyped.pop_front();
      return true;
    });
    dir = fs::path(::testing::TempDir()) /
          ("rates_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string lf = "\n";
    settings.rates.Add("");
    for (int i = 1; i <= kRateCount; ++i) {
      settings.rates.Add(RateText(i));
      lf += RateText(i) + "\n";
    }
    WriteFileAtomic(File(), lf);
    state.dataDir = dir.string();
  }
  std::string File() const { return (dir / kRatesFile).string(); }
  TextList Saved() const { return TextList::ReadFile(File()); }
  // Answers OK to one dialog with every box retyped as "<dialog>:<index>".
  void RetypeAll(int dialog) {
    std::map<int, std::string> typed;
    for (int i = 0; i < static_cast<int>(RateDialogLines(RateDialog(dialog)).size()); ++i) {
      typed[i] = std::to_string(dialog) + ":" + std::to_string(i);
    }
    retyped.push_back(typed);
  }
  // Lines first..last of the saved file that differ from their original "r<n>".
  int ChangedLines(int first, int last) const {
    TextList saved = Saved();
    int changed = 0;
    for (int i = first; i <= last; ++i) changed += saved[i] != RateText(i);
    return changed;
  }
};

TEST(RateDialogTest, GridPlacesBindToLines) {
  struct Case {
    int dialog, row, column, line;
  };
  const Case cases[] = {
      {1, 0, 0, 1},  {1, 0, 4, 5},  {1, 1, 3, 9},  {1, 2, 4, 15}, {2, 0, 0, 16}, {2, 2, 3, 27},
      {3, 0, 0, 28}, {3, 1, 0, 32}, {3, 2, 1, 37}, {3, 3, 3, 43}, {4, 1, 3, 52}, {4, 2, 4, 58},
      {5, 0, 0, 59}, {5, 2, 3, 70}, {6, 0, 0, 71}, {6, 3, 3, 86},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RateBoxLine(RateDialog(c.dialog), c.row, c.column), c.line)
        << c.dialog << " " << c.row << " " << c.column;
  }
  // Every line of a block belongs to exactly one box of its chain.
  for (int base : {0, 43}) {
    std::vector<int> lines;
    for (int d = base ? 4 : 1; d < (base ? 7 : 4); ++d) {
      auto l = RateDialogLines(RateDialog(d));
      lines.insert(lines.end(), l.begin(), l.end());
    }
    ASSERT_EQ(lines.size(), 43u);
    for (int i = 0; i < 43; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], base + i + 1);
  }
  // The nonprofit boxes stand where their regular counterparts stand, 43 lines on.
  for (int d = 1; d <= 3; ++d) {
    auto regular = RateDialogLines(RateDialog(d));
    auto nonprofit = RateDialogLines(RateDialog(d + 3));
    ASSERT_EQ(regular.size(), nonprofit.size());
    for (std::size_t i = 0; i < regular.size(); ++i) EXPECT_EQ(nonprofit[i], regular[i] + 43);
  }
}

TEST(RateDialogTest, CancelOnTheFirstDialogRewritesTheFileUnchanged) {
  RateFixture f;
  RegularRatesClick(f.state, f.ui);
  ASSERT_EQ(f.rateDialogs.size(), 1u);
  EXPECT_EQ(f.rateDialogs[0].dialog, 1);
  EXPECT_EQ(f.rateDialogs[0].boxes.front(), "r1");
  EXPECT_EQ(f.rateDialogs[0].boxes.back(), "r15");
  EXPECT_EQ(f.ChangedLines(1, 86), 0);
  EXPECT_EQ(ReadWholeFile(f.File()), f.settings.rates.ToText());  // CR LF: written again
}

TEST(RateDialogTest, ConfirmedDialogsKeepTheirLinesWhenALaterOneIsCancelled) {
  struct Case {
    bool nonprofit;
    int confirmed;  // dialogs answered OK before a Cancel (3: the whole chain)
    int changedFirst, changedLast;
  };
  const Case cases[] = {
      {false, 1, 1, 15}, {false, 2, 1, 27}, {false, 3, 1, 43},
      {true, 1, 44, 58}, {true, 2, 44, 70}, {true, 3, 44, 86},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nonprofit) + " " + std::to_string(c.confirmed));
    RateFixture f;
    const int first = c.nonprofit ? 4 : 1;
    for (int d = first; d < first + c.confirmed; ++d) f.RetypeAll(d);
    if (c.nonprofit) {
      NonprofitRatesClick(f.state, f.ui);
    } else {
      RegularRatesClick(f.state, f.ui);
    }
    EXPECT_EQ(static_cast<int>(f.rateDialogs.size()), std::min(3, c.confirmed + 1));
    const int n = c.changedLast - c.changedFirst + 1;
    EXPECT_EQ(f.ChangedLines(c.changedFirst, c.changedLast), n);
    EXPECT_EQ(f.ChangedLines(1, 86), n);
    EXPECT_EQ(f.Saved(), f.settings.rates);
  }
}

TEST(RateDialogTest, TextIsStoredAsTyped) {
  RateFixture f;
  f.retyped.push_back({{8, "$0,25 "}, {0, ""}});  // 8: the 3-digit automation DBMC box
  NonprofitRatesClick(f.state, f.ui);
  EXPECT_EQ(f.Saved()[52], "$0,25 ");
  EXPECT_EQ(f.Saved()[44], "");
  EXPECT_EQ(f.Saved()[9], "r9");
}

TEST(RateDialogTest, AShortRateFileGrowsToTheConfirmedLines) {
  RateFixture f;
  f.settings.rates = {"", "0.25"};
  f.RetypeAll(1);
  RegularRatesClick(f.state, f.ui);
  EXPECT_EQ(f.rateDialogs[0].boxes[1], "");
  EXPECT_EQ(f.Saved().Count(), 16);
  EXPECT_EQ(f.Saved()[15], "1:14");
}

TEST(RateDialogTest, HeadingsAndNames) {
  EXPECT_STREQ(RateDialog(1).heading, "Standard Mail Regular Letter-Size Per Piece Rates");
  EXPECT_STREQ(RateDialog(6).heading, "Standard Mail Nonprofit Piece/Pound Rates");
  EXPECT_EQ(RateBoxName(RateDialog(2), 0), "Edit16");
  EXPECT_EQ(RateColumnHeadings(RateDialog(1)),
            (std::vector<std::string>{"Basic", "3/5", "Basic", "3-dg", "5-dg"}));
  EXPECT_EQ(RateColumnHeadings(RateDialog(3)),
            (std::vector<std::string>{"Basic", "3/5", "Basic", "3/5"}));
}

}  // namespace
}  // namespace corvant
