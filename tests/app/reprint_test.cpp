#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "app/command_frame.h"
#include "app/commands.h"
#include "app/load_tables.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

// The sample list sorted by Sort One List in a program directory of its own, the report printed
// as the sort ends on the recording printer of sortUi.
struct SortedSample {
  TempDir dir;
  AppState state{dir.Path()};
  ScriptedUi sortUi;

  explicit SortedSample(bool sort = true) {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    EXPECT_TRUE(LoadTablesAndSettings(state, sortUi));
    if (!sort) return;
    sortUi.openAnswers.push_back(std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt");
    sortUi.answerDialogs = PressOk();
    EXPECT_TRUE(RunMenuCommand(state, sortUi, {"SortOneFile", SortOneFileClick}));
    EXPECT_GT(sortUi.printer.Pages(), 1);
  }
};

TEST(ReprintTest, TheSavedResultReprintsTheSameReportAsTheSortThatMadeIt) {
  SortedSample sample;
  ScriptedUi ui;
  ResetSortTables(sample.state, ui);
  ASSERT_TRUE(RunMenuCommand(sample.state, ui, {"Reprint", ReprintClick}));
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_GT(ui.printer.Pages(), 1);
  EXPECT_EQ(ui.printer.Recording().Log(), sample.sortUi.printer.Recording().Log());
  // The run is reset afterwards: nothing of the result stays in the tables.
  EXPECT_EQ(sample.state.sort.nextOutput, 1);
  EXPECT_FALSE(ui.busy);
}

TEST(ReprintTest, BeforeAnySortOnlyTheMessageIsShown) {
  SortedSample sample(false);
  ScriptedUi ui;
  ASSERT_TRUE(RunMenuCommand(sample.state, ui, {"Reprint", ReprintClick}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "You must sort a file before you print sack labels or reprint a report");
  EXPECT_EQ(ui.printer.Documents(), 0);
  EXPECT_TRUE(ui.printDialogs.empty());
}

TEST(ReprintTest, APageRangePrintsOnlyThosePagesOfTheReport) {
  SortedSample sample;
  ScriptedUi ui;
  ui.printAnswers.push_back(PrintChoice{2, 2, 1});
  ASSERT_TRUE(RunMenuCommand(sample.state, ui, {"Reprint", ReprintClick}));
  // The summary page is not drawn; page 2 is the first sheet, and nothing after it.
  EXPECT_EQ(ui.printer.Recording().LinesStartingWith("StretchDraw ").size(), 0u);
  EXPECT_EQ(ui.printer.Pages(), 1);
  EXPECT_FALSE(ui.printer.Recording().LinesStartingWith("TextOut ").empty());
}

}  // namespace
}  // namespace corvant
