/*
 * Tests the progress picture. DrawProgressSteps draws n letters and 5 − n trays on the second
 * image. ProgressPacer turns units of work into six pictures, from five letters down to none.
 * PercentPoint scales percentages of a canvas, rounding halves to the even neighbour. The
 * remaining helpers show the pass letter, the document picture and the captions, and hide
 * everything. Each test uses a ScriptedUi whose RecordingCanvas logs every drawing call as a text
 * line, so tests compare log lines, and processEventsCalls counts how often drawing let events
 * through.
 */
#include "common/progress_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "common/testing/scripted_ui.h"

namespace corvant {
namespace {

// The number of letters in each step picture drawn on the log: a picture starts with its
// background and each letter is one 87-pixel wide envelope.
std::vector<int> LettersPerPicture(const RecordingCanvas& canvas) {
  std::vector<int> pictures;
  for (const auto& line : canvas.Log()) {
    int x1, y1, x2, y2;
    // Lines that are not four-integer rectangles, such as pens, moves and tray polygons, never
    // count. An 87-wide rectangle before the first background is ignored.
    if (std::sscanf(line.c_str(), "Rectangle %d,%d %d,%d", &x1, &y1, &x2, &y2) != 4) continue;
    if (x1 == 0 && y1 == 0 && x2 == 200 && y2 == 200) {
      pictures.push_back(0);
    } else if (x2 - x1 == 87 && !pictures.empty()) {
      ++pictures.back();
    }
  }
  return pictures;
}

TEST(ProgressStepsTest, FiveLettersAndNoTray) {
  ScriptedUi ui;
  DrawProgressSteps(ui, 5);
  const auto& log = ui.progress.Image2();
  EXPECT_TRUE(log.LinesStartingWith("Polygon").empty());
  // Each envelope is 87 by 35 and sits 9 left and 8 down from the one before, from 79,22 to 43,54.
  const std::vector<std::string> envelopes = {"Rectangle 79,22 166,57", "Rectangle 70,30 157,65",
                                              "Rectangle 61,38 148,73", "Rectangle 52,46 139,81",
                                              "Rectangle 43,54 130,89"};
  for (const auto& e : envelopes) EXPECT_EQ(log.LinesStartingWith(e).size(), 1u) << e;
  // The first letter's return address, stamp and address block.
  const std::vector<std::string> firstLetter = {"Rectangle 79,22 166,57", "MoveTo 85,27",
                                                "LineTo 98,27",           "MoveTo 85,31",
                                                "LineTo 98,31",           "Rectangle 153,27 159,33",
                                                "Rectangle 123,39 149,48"};
  const auto& lines = log.Log();
  auto first = std::find(lines.begin(), lines.end(), firstLetter[0]);
  ASSERT_NE(first, lines.end());
  // The seven lines must follow the first envelope in this order, so the envelope and its details
  // are drawn together.
  EXPECT_EQ(std::vector<std::string>(first, first + 7), firstLetter);
  // The last letter is shifted 36 left and 32 down.
  EXPECT_EQ(log.LinesStartingWith("Rectangle 117,59 123,65").size(), 1u);
  EXPECT_EQ(log.LinesStartingWith("Rectangle 87,71 113,80").size(), 1u);
}

TEST(ProgressStepsTest, FiveTraysAndNoLetter) {
  ScriptedUi ui;
  DrawProgressSteps(ui, 0);
  const auto& log = ui.progress.Image2();
  const std::vector<std::string> trays = {
      "Polygon 54,77 129,120 112,151 37,107", "Polygon 63,68 138,111 121,142 46,98",
      "Polygon 72,59 147,102 130,133 55,89", "Polygon 81,50 156,93 139,124 64,80",
      "Polygon 90,41 165,84 148,115 73,71"};
  EXPECT_EQ(log.LinesStartingWith("Polygon"), trays);
  // The first tray's rim, from its near corner round to the far side.
  const auto& lines = log.Log();
  auto rim = std::find(lines.begin(), lines.end(), trays[0]);
  ASSERT_NE(rim, lines.end());
  const std::vector<std::string> rimLines = {"MoveTo 37,107", "LineTo 47,102", "LineTo 112,141",
                                             "LineTo 112,151"};
  // The rim lines come right after the tray's polygon.
  EXPECT_EQ(std::vector<std::string>(rim + 1, rim + 5), rimLines);
  // With no letters the background is still drawn, so there is one picture with a count of 0.
  EXPECT_EQ(LettersPerPicture(log), std::vector<int>{0});
}

TEST(ProgressStepsTest, EachStepTradesOneLetterForOneTrayAndLetsEventsThrough) {
  struct Case {
    int n;
    std::size_t trays;
  };
  for (const Case c : {Case{5, 0}, Case{4, 1}, Case{3, 2}, Case{2, 3}, Case{1, 4}, Case{0, 5}}) {
    ScriptedUi ui;
    DrawProgressSteps(ui, c.n);
    auto& log = ui.progress.Image2();
    // Letters and trays always add up to five: n letters leave 5 − n trays.
    EXPECT_EQ(log.LinesStartingWith("Polygon").size(), c.trays) << c.n;
    EXPECT_EQ(LettersPerPicture(log), std::vector<int>{c.n}) << c.n;
    // Drawn on button face with a black brush and a white pen.
    EXPECT_EQ(log.Log()[0], "PenColor 240,240,240");
    EXPECT_TRUE(ui.progress.IsVisible(ProgressPart::Image2));
    // Each call to DrawProgressSteps lets events through exactly once.
    EXPECT_EQ(ui.processEventsCalls, 1);
  }
}

// Letters shown after each unit of work, for a job of `total` units.
struct PacingCase {
  long long total;
  // pictures[u] = the letter counts drawn after unit u (u = 0 is Start()).
  std::vector<std::vector<int>> pictures;
};

TEST(ProgressPacerTest, DrawsEveryStepThatIsDueAfterEachUnit) {
  // Every case fits drawing step k (5 − k letters) at the first unit u with 5·u ≥ k·total. For
  // total 7, u = 2 gives 10 ≥ 7, so step 1 is drawn; u = 4 gives 20, short of the 21 needed for
  // step 3, so nothing is drawn.
  const PacingCase cases[] = {
      // Three records: 4 letters after the first, 3 and 2 after the second, 1 and 0 at the end.
      {3, {{5}, {4}, {3, 2}, {1, 0}}},
      {1, {{5}, {4, 3, 2, 1, 0}}},
      {7, {{5}, {}, {4}, {3}, {}, {2}, {1}, {0}}},
      {10, {{5}, {}, {4}, {}, {3}, {}, {2}, {}, {1}, {}, {0}}},
  };
  for (const PacingCase& c : cases) {
    ScriptedUi ui;
    ProgressPacer pacer(ui, c.total);
    auto& log = ui.progress.Image2();
    pacer.Start();
    EXPECT_EQ(LettersPerPicture(log), c.pictures[0]) << c.total;
    for (long long u = 1; u <= c.total; ++u) {
      log.ClearLog();
      pacer.Advance(u);
      EXPECT_EQ(LettersPerPicture(log), c.pictures[u]) << c.total << " unit " << u;
    }
    // After all six pictures, Step() reads 6.
    EXPECT_EQ(pacer.Step(), 6);
  }
}

TEST(ProgressPacerTest, LargeJobStepsAtEachFifth) {
  ScriptedUi ui;
  ProgressPacer pacer(ui, 16000);
  pacer.Start();
  std::vector<long long> drawnAt;
  for (long long u = 1; u <= 16000; ++u) {
    const int before = ui.processEventsCalls;
    pacer.Advance(u);
    if (ui.processEventsCalls != before) drawnAt.push_back(u);
  }
  // 16000 / 5 = 3200, so pictures fall only on multiples of 3200. The six calls are these five
  // plus the one from Start.
  EXPECT_EQ(drawnAt, (std::vector<long long>{3200, 6400, 9600, 12800, 16000}));
  EXPECT_EQ(ui.processEventsCalls, 6);
}

TEST(ProgressPacerTest, EmptyJobDrawsOnlyTheFirstPicture) {
  ScriptedUi ui;
  ProgressPacer pacer(ui, 0);
  pacer.Start();
  // With a total of 0, Advance draws nothing more, whatever unit it is given.
  pacer.Advance(0);
  pacer.Advance(1);
  EXPECT_EQ(LettersPerPicture(ui.progress.Image2()), std::vector<int>{5});
}

TEST(ProgressPacerTest, FinishDrawsWhatIsLeftAlsoForAnEmptyJob) {
  for (long long total : {0LL, 10LL}) {
    ScriptedUi ui;
    ProgressPacer pacer(ui, total);
    pacer.Start();
    pacer.Advance(total / 2);
    pacer.Finish();
    EXPECT_EQ(pacer.Step(), 6) << total;
    // For total 10, Advance(5) draws steps 1 and 2 (25 ≥ 10 and ≥ 20), and Finish draws steps 3 to
    // 5. For total 0, Finish draws all five. The 15 polygons are 0 + 1 + 2 + 3 + 4 + 5 trays over
    // the six pictures.
    EXPECT_EQ(ui.processEventsCalls, 6) << total;  // five letters, then four down to none
    EXPECT_EQ(ui.progress.Image2().LinesStartingWith("Polygon").size(), 15u) << total;
  }
}

TEST(PercentPointTest, HalvesRoundToTheEvenNeighbour) {
  struct Case {
    int width, height, xPercent, yPercent;
    Point expected;
  };
  const Case cases[] = {
      {100, 100, 25, 70, {25, 70}}, {50, 50, 25, 75, {12, 38}},   {50, 50, 13, 87, {6, 44}},
      {10, 10, 25, 35, {2, 4}},     {10, 30, 45, 50, {4, 15}},    {30, 10, 50, 45, {15, 4}},
      {7, 7, 50, 50, {4, 4}},       {200, 200, 0, 100, {0, 200}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(c.width, c.height);
    EXPECT_EQ(PercentPoint(canvas, c.xPercent, c.yPercent), c.expected)
        << c.width << "x" << c.height << " " << c.xPercent << "%," << c.yPercent << "%";
  }
}

TEST(ProgressPictureTest, PassLetterOnAnOddSizedPictureRoundsItsCornersToEven) {
  ScriptedUi ui;
  ui.progress.Image1().SetSize(50, 50);
  ShowPassLetter(ui.progress, "D", kRed);
  // 12 and 38 are 25% and 75% of 50, rounded as in the PercentPoint cases. Each of the two round
  // rectangles appears twice in the log.
  const std::vector<std::string> expected = {
      "RoundRect 12,12 38,38 12,35", "RoundRect 6,16 44,34 40,20", "RoundRect 12,12 38,38 12,35",
      "RoundRect 6,16 44,34 40,20"};
  EXPECT_EQ(ui.progress.Image1().LinesStartingWith("RoundRect"), expected);
  const auto& log = ui.progress.Image1().Log();
  EXPECT_EQ(log.front(), "BrushStyle bdiagonal");
  // The hatched brush set at the start is put back to solid at the end.
  EXPECT_EQ(log.back(), "BrushStyle solid");
  EXPECT_EQ(ui.progress.sticker, "D");
  EXPECT_TRUE(ui.progress.IsVisible(ProgressPart::Stckr));
}

TEST(ProgressPictureTest, DocumentPictureIsDrawnInPercentOfThePicture) {
  ScriptedUi ui;
  ClearProgressPicture(ui.progress);
  DrawDocumentPicture(ui.progress);
  // On the default 100-by-100 picture, percentages equal pixels. The background is filled first,
  // then the folded corner with a white pen, then the page outline with a wider pen, and the pen
  // width is set back to 1.
  const std::vector<std::string> expected = {"PenColor 240,240,240",
                                             "BrushColor 240,240,240",
                                             "BrushStyle solid",
                                             "Rectangle 0,0 100,100",
                                             "BrushColor 0,0,0",
                                             "PenColor 255,255,255",
                                             "PenWidth 1",
                                             "Polygon 60,10 60,30 80,30 60,10",
                                             "PenColor 255,255,128",
                                             "PenWidth 2",
                                             "Polygon 20,10 60,10 60,30 80,30 80,90 20,90 20,10",
                                             "PenWidth 1"};
  EXPECT_EQ(ui.progress.Image1().Log(), expected);
}

TEST(ProgressPictureTest, DocumentJobShowsCaptionsAndPictureAndHideHidesEverything) {
  ScriptedUi ui;
  ShowDocumentJob(ui, "Reading", "list.txt");
  EXPECT_EQ(ui.progress.top, "Reading");
  EXPECT_EQ(ui.progress.bottom, "list.txt");
  for (auto part : {ProgressPart::TopLabel, ProgressPart::Image1, ProgressPart::BottomLabel}) {
    EXPECT_TRUE(ui.progress.IsVisible(part));
  }
  ShowPassLetter(ui.progress, "3", kGreen);
  DrawProgressSteps(ui, 5);
  HideProgressPicture(ui.progress);
  // Hiding clears every part, including the sticker and the second image shown by ShowPassLetter
  // and DrawProgressSteps.
  for (bool v : ui.progress.visible) EXPECT_FALSE(v);
}

}  // namespace
}  // namespace corvant
