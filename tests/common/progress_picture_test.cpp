#include "common/progress_picture.h"

#include <gtest/gtest.h>

#include "common/testing/scripted_ui.h"

namespace corvant {
namespace {

TEST(ProgressPacerTest, ThreeUnitsStepAsTheReaderExpects) {
  ScriptedUi ui;
  ProgressPacer pacer(ui, 3);
  pacer.Start();
  EXPECT_EQ(pacer.Step(), 1);
  pacer.Advance(1);
  EXPECT_EQ(pacer.Step(), 2);  // 4 letters
  pacer.Advance(2);
  EXPECT_EQ(pacer.Step(), 4);  // 3, then 2 letters
  pacer.Advance(3);
  EXPECT_EQ(pacer.Step(), 6);  // 1, then none
  EXPECT_EQ(ui.processEventsCalls, 6);
}

TEST(ProgressPacerTest, FinishDrawsWhatIsLeftAlsoForAnEmptyJob) {
  for (long long total : {0LL, 10LL}) {
    ScriptedUi ui;
    ProgressPacer pacer(ui, total);
    pacer.Start();
    pacer.Advance(total / 2);
    pacer.Finish();
    EXPECT_EQ(pacer.Step(), 6) << total;
    EXPECT_EQ(ui.processEventsCalls, 6) << total;  // five letters, then four down to none
    EXPECT_EQ(ui.progress.Image2().LinesStartingWith("Polygon").size(), 15u) << total;
  }
}

TEST(ProgressStepsTest, FiveLettersNoTrayAndFiveTraysNoLetter) {
  ScriptedUi ui;
  DrawProgressSteps(ui, 5);
  auto& log = ui.progress.Image2();
  EXPECT_EQ(log.LinesStartingWith("Polygon").size(), 0u);
  EXPECT_EQ(log.LinesStartingWith("Rectangle 79,22 166,57").size(), 1u);
  EXPECT_EQ(log.LinesStartingWith("Rectangle 43,54 130,89").size(), 1u);  // the fifth letter
  log.ClearLog();
  DrawProgressSteps(ui, 0);
  auto polys = log.LinesStartingWith("Polygon");
  ASSERT_EQ(polys.size(), 5u);
  EXPECT_EQ(polys[0], "Polygon 54,77 129,120 112,151 37,107");
  EXPECT_EQ(log.LinesStartingWith("Rectangle 79,22").size(), 0u);
}

}  // namespace
}  // namespace corvant
