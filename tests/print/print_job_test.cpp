/*
 * Drives PrintJob with a scripted UI and a recording printer. The tests check page ranges and
 * copies, cancelling, the printing window's page counter, point-to-pixel rounding, the running
 * header and its fonts, how the canvas drops drawing outside the chosen pages, and the dialog
 * reset after every job. PagedJob runs a printout of a set number of pages, and Drawn reduces the
 * printer log to texts and document and page events. Pages builds the log a given page list should
 * leave, for comparison with Drawn.
 */
#include "print/print_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"

namespace corvant {
namespace {

// A printout of a fixed number of pages: each page has its running header and one body line
// naming the page; every block after the first asks for more room than a page has.
struct PagedJob {
  ScriptedUi ui;
  RecordingPrinter printer{2550, 3300, 300};
  PrintDialogSettings dialog;
  // Declared last because it holds references to the three members above, which are built first.
  PrintJob job{ui, printer, dialog};

  PagedJob() {
    job.SetDateSource([] { return "12/12/26"; });
  }

  // Run returns false when the print dialog is cancelled. The loop ends early once the job has
  // stopped or MakeRoom refuses.
  bool Print(int pages, PrintJobKind kind = {"Test Document", 0, true}) {
    return job.Run(kind, [&] {
      job.PageHeader("Test List");
      for (int p = 1; p <= pages && !job.Stopped(); ++p) {
        // One pixel more than a page never fits, so each call begins a new page with its header.
        // It fails once the chosen range has ended.
        if (p > 1 && !job.MakeRoom(0, printer.PageHeight() + 1, "Test List")) break;
        // At 300 dpi Pt(36) and Pt(66) are 150 and 275 pixels, so the body sits below the header
        // rule.
        job.GetCanvas().TextOut(job.Pt(36), job.Pt(66), "body " + std::to_string(p));
      }
    });
  }
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const auto& l : printer.Recording().Log()) {
      if (l.rfind("TextOut", 0) == 0 || l == "NewPage" || l == "BeginDoc" || l == "EndDoc") {
        // The blank searched from index 8 ends the coordinates, so only the drawn text is kept.
        out.push_back(l.rfind("TextOut", 0) == 0 ? l.substr(l.find(' ', 8) + 1) : l);
      }
    }
    return out;
  }
};

// Each copy is its own document, NewPage appears only between pages, and every page has its header
// and then its body line.
std::vector<std::string> Pages(std::initializer_list<int> pages, int copies = 1) {
  std::vector<std::string> out;
  for (int c = 0; c < copies; ++c) {
    out.push_back("BeginDoc");
    bool first = true;
    for (int p : pages) {
      if (!first) out.push_back("NewPage");
      first = false;
      out.push_back("Test List - 12/12/26 - Page " + std::to_string(p));
      out.push_back("body " + std::to_string(p));
    }
    out.push_back("EndDoc");
  }
  return out;
}

// A choice is {from page, to page, copies}; a to-page past the last page prints through the end.
// Pages before the range are laid out but not drawn, and they leave no blank sheet.
TEST(PrintJobTest, PageRangeAndCopiesChooseTheSheets) {
  struct Case {
    const char* name;
    PrintChoice choice;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"all five", {1, 9999, 1}, Pages({1, 2, 3, 4, 5})},
      {"pages 3 and 4, no blank sheet first", {3, 4, 1}, Pages({3, 4})},
      {"page 1 only", {1, 1, 1}, Pages({1})},
      {"from the last page", {5, 9999, 1}, Pages({5})},
      {"two copies are two documents", {2, 3, 2}, Pages({2, 3}, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedJob j;
    j.ui.printAnswers.push_back(c.choice);
    EXPECT_TRUE(j.Print(5));
    EXPECT_EQ(j.Drawn(), c.expected);
    EXPECT_EQ(j.printer.Documents(), c.choice.copies);
    EXPECT_FALSE(j.ui.busy);
  }
}

// Cancelling stops all remaining copies as well, even though three were asked for.
TEST(PrintJobTest, CancelEndsTheJobAtTheNextPageBreak) {
  PagedJob j;
  j.ui.printAnswers.push_back(PrintChoice{1, 9999, 3});
  j.ui.cancelPrintingOnPage = "2";
  EXPECT_TRUE(j.Print(5));
  // Page 2 is finished as laid out; page 3 is never started and no further copy follows.
  EXPECT_EQ(j.Drawn(), Pages({1, 2}));
  EXPECT_EQ(j.printer.Documents(), 1);
  EXPECT_EQ(j.ui.printingPages, (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(j.ui.printingVisible);
  EXPECT_TRUE(j.job.Stopped());
}

// The counter counts every laid-out page, page 1 included, for each copy, even though page 1 is
// outside the range.
TEST(PrintJobTest, PrintingWindowFollowsThePagesAndClosesAfterEachCopy) {
  PagedJob j;
  j.ui.printAnswers.push_back(PrintChoice{2, 3, 2});
  j.Print(5);
  EXPECT_EQ(j.ui.printingPages, (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
  EXPECT_FALSE(j.ui.printingVisible);
  EXPECT_GE(j.ui.printingCloses, 2);
}

// The header is right-aligned at Pt(36) = 150 pixels from the right edge, at y 150, with its rule
// at Pt(66) = 275. The job title is the first log entry.
TEST(PrintJobTest, HeaderAndBodyAtThreeHundredDotsPerInch) {
  PagedJob j;
  j.Print(1);
  EXPECT_FLOAT_EQ(j.job.PtScale(), 300.0f / 72.0f);
  const std::string header = "Test List - 12/12/26 - Page 1";
  const int width = j.printer.Recording().TextWidth(header);  // the header's italic 12 pt
  const auto& log = j.printer.Recording().Log();
  const std::string expected = "TextOut " + std::to_string(2550 - 150 - width) + ",150 " + header;
  EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "MoveTo 150,275"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Font Arial 12 italic"), log.end());
  EXPECT_EQ(log.front(), "Title Test Document");
}

// Halves round to even: at 72 dpi 238.5 gives 238 and 237.5 gives 238. With the float scale
// 4.1666665, products such as 63 × scale ≈ 262.49999 fall just below a half and round down.
TEST(PrintJobTest, PointsRoundHalvesToEven) {
  struct Case {
    int resolution;
    double points;
    int pixels;
  };
  const Case cases[] = {{72, 238.5, 238},
                        {72, 237.5, 238},
                        {72, 15.48, 15},
                        {72, 140.94, 141},
                        {300, 36, 150},
                        {300, 66, 275},
                        {300, 3, 12},
                        {96, 3, 4},
                        {96, 1.5, 2},
                        // The scale is a float: 189 x 4.1666665 is just below 787.5.
                        {300, 189, 787},
                        {300, 63, 262},
                        {300, 15, 62}};
  for (const auto& c : cases) {
    ScriptedUi ui;
    RecordingPrinter printer(2550, 3300, c.resolution);
    PrintDialogSettings dialog;
    PrintJob job(ui, printer, dialog);
    EXPECT_FLOAT_EQ(job.PtScale(), static_cast<float>(c.resolution) / 72.0f);
    EXPECT_EQ(job.Pt(c.points), c.pixels) << c.resolution << " x " << c.points;
  }
}

TEST(PrintJobTest, DialogOffersTheFullRangeAndOneCopyAfterEveryJob) {
  PagedJob j;
  const PrintDialogSettings fresh;
  // std::nullopt stands for a cancelled dialog.
  j.ui.printAnswers = {PrintChoice{2, 3, 4}, std::nullopt, PrintChoice{1, 1, 2}};
  EXPECT_TRUE(j.Print(3));
  EXPECT_FALSE(j.Print(3));  // cancelled dialog: nothing printed
  j.ui.cancelPrintingOnPage = "1";
  EXPECT_TRUE(j.Print(3));  // cancelled job
  // The rate chart's job: no page range offered, and only the copies reset afterwards.
  j.ui.printAnswers.push_back(PrintChoice{1, 9999, 2});
  j.Print(1, PrintJobKind{"Chart", 1, false});
  j.Print(1);
  ASSERT_EQ(j.ui.printDialogs.size(), 5u);
  for (int i : {0, 1, 2, 4}) EXPECT_EQ(j.ui.printDialogs[i], fresh) << "dialog " << i;
  EXPECT_FALSE(j.ui.printDialogs[3].pageNumbers);
  EXPECT_EQ(j.dialog, fresh);
  // The documents are 4 copies, none for the cancelled dialog, 1 for the job cancelled on page 1
  // of 2 copies, 2 for the chart and 1 for the last job.
  EXPECT_EQ(j.printer.Documents(), 4 + 1 + 2 + 1);
}

// PageHeader draws in italic 12 pt and then restores the caller's face and size without the bold,
// so only two font changes are logged.
TEST(PrintJobTest, HeaderIsItalicAndTheBodyGoesOnRegularAfterABoldHeading) {
  PagedJob j;
  FontDesc after;
  j.job.Run(PrintJobKind{"Test", 1, true}, [&] {
    j.job.GetCanvas().SetFont(FontDesc{"Arial", 14, true, false});
    j.printer.Recording().ClearLog();
    j.job.PageHeader("Test List");
    after = j.job.GetCanvas().Font();
  });
  const auto fonts = j.printer.Recording().LinesStartingWith("Font ");
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(fonts[0], "Font Arial 12 italic");
  EXPECT_EQ(after, (FontDesc{"Arial", 14}));
}

// Outside the range every drawing call is dropped, but the pen still moves as if it had drawn, and
// TextWidth still measures, so layout code gets the same positions either way.
TEST(PrintJobTest, CanvasDropsDrawingOutsideTheRangeButStillMovesThePen) {
  struct Case {
    const char* name;
    PrintChoice choice;
    bool stop;  // ask for more room than the last page of the range has
    bool drawn;
  };
  const Case cases[] = {
      {"page in range", {1, 9999, 1}, false, true},
      {"page before the range", {2, 9999, 1}, false, false},
      {"after the range ended", {1, 1, 1}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedJob j;
    j.ui.printAnswers.push_back(c.choice);
    Point afterText, afterLine;
    j.job.Run(PrintJobKind{"Test", 1, true}, [&] {
      Canvas& canvas = j.job.GetCanvas();
      if (c.stop) {
        // With a range of page 1 only, asking for more than a page ends the range, so everything
        // drawn afterwards is dropped.
        EXPECT_FALSE(j.job.MakeRoom(0, j.printer.PageHeight() + 1, "Test List"));
      }
      j.printer.Recording().ClearLog();
      canvas.TextOut(100, 200, "four");
      afterText = canvas.PenPos();
      canvas.LineTo(300, 400);
      afterLine = canvas.PenPos();
      canvas.Rectangle(1, 2, 3, 4);
      canvas.FillRect(1, 2, 3, 4);
      canvas.RoundRect(1, 2, 3, 4, 5, 6);
      canvas.Polygon({{1, 2}, {3, 4}, {5, 6}});
      canvas.StretchDraw(1, 2, 3, 4, "stamp.bmp");
      EXPECT_EQ(canvas.TextWidth("four"), j.printer.Recording().TextWidth("four"));
    });
    EXPECT_EQ(afterText, (Point{100 + j.printer.Recording().TextWidth("four"), 200}));
    EXPECT_EQ(afterLine, (Point{300, 400}));
    for (const char* kind :
         {"TextOut", "LineTo", "Rectangle", "FillRect", "RoundRect", "Polygon", "StretchDraw"}) {
      EXPECT_EQ(j.printer.Recording().LinesStartingWith(kind).size(), c.drawn ? 1u : 0u) << kind;
    }
  }
}

TEST(PrintJobTest, PageTwoAfterAFirstPageWithoutHeader) {
  struct Case {
    PrintChoice choice;
    std::vector<std::string> drawn;  // what the second page's start leaves in the log
    bool stopped;
  };
  const std::string header = "Test List - 12/12/26 - Page 2";
  const Case cases[] = {
      {{1, 9999, 1}, {"NewPage", header}, false},
      {{2, 9999, 1}, {header}, false},  // the undrawn first sheet is reused
      {{3, 9999, 1}, {}, false},        // page 2 is laid out but not drawn
      {{1, 1, 1}, {}, true},            // only the first page
  };
  for (const auto& c : cases) {
    // Shows the range as a single number, from page × 100 + to page.
    SCOPED_TRACE(c.choice.fromPage * 100 + c.choice.toPage);
    PagedJob j;
    j.ui.printAnswers.push_back(c.choice);
    j.job.Run(PrintJobKind{"Test", 1, true}, [&] {
      j.job.AnnounceFirstPage();
      j.printer.Recording().ClearLog();
      // Page 1 was announced without a header; StartPageTwo must open page 2 according to the
      // range.
      j.job.StartPageTwo("Test List");
      EXPECT_EQ(j.job.Stopped(), c.stopped);
      EXPECT_EQ(j.job.PageNumber(), c.stopped ? 1 : 2);
    });
    std::vector<std::string> drawn = j.Drawn();
    drawn.pop_back();  // EndDoc
    EXPECT_EQ(drawn, c.drawn);
    // The printing window has already counted page 1 in every case, even when that page is not
    // drawn.
    EXPECT_EQ(j.ui.printingPages.front(), "1");
  }
}

}  // namespace
}  // namespace corvant
