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
  PrintJob job{ui, printer, dialog};

  PagedJob() {
    job.SetDateSource([] { return "12/12/26"; });
  }

  bool Print(int pages, PrintJobKind kind = {"Test Document", 0, true}) {
    return job.Run(kind, [&] {
      job.PageHeader("Test List");
      for (int p = 1; p <= pages && !job.stopPrint; ++p) {
        if (p > 1 && !job.MakeRoom(0, printer.PageHeight() + 1, "Test List")) break;
        if (job.printOn)
          job.GetCanvas().TextOut(job.Pt(36), job.Pt(66), "body " + std::to_string(p));
      }
    });
  }
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const auto& l : printer.Recording().Log()) {
      if (l.rfind("TextOut", 0) == 0 || l == "NewPage" || l == "BeginDoc" || l == "EndDoc") {
        out.push_back(l.rfind("TextOut", 0) == 0 ? l.substr(l.find(' ', 8) + 1) : l);
      }
    }
    return out;
  }
};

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
  EXPECT_TRUE(j.job.stopPrint);
}

TEST(PrintJobTest, PrintingWindowFollowsThePagesAndClosesAfterEachCopy) {
  PagedJob j;
  j.ui.printAnswers.push_back(PrintChoice{2, 3, 2});
  j.Print(5);
  EXPECT_EQ(j.ui.printingPages, (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
  EXPECT_FALSE(j.ui.printingVisible);
  EXPECT_GE(j.ui.printingCloses, 2);
}

TEST(PrintJobTest, HeaderAndBodyAtThreeHundredDotsPerInch) {
  PagedJob j;
  j.Print(1);
  EXPECT_FLOAT_EQ(j.job.ptScale, 300.0f / 72.0f);
  const std::string header = "Test List - 12/12/26 - Page 1";
  const int width = j.printer.Recording().TextWidth(header);  // the header's italic 12 pt
  const auto& log = j.printer.Recording().Log();
  const std::string expected = "TextOut " + std::to_string(2550 - 150 - width) + ",150 " + header;
  EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "MoveTo 150,275"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Font Arial 12 italic"), log.end());
  EXPECT_EQ(log.front(), "Title Test Document");
}

TEST(PrintJobTest, PointsRoundHalvesToEven) {
  ScriptedUi ui;
  RecordingPrinter printer;
  PrintDialogSettings dialog;
  PrintJob job(ui, printer, dialog);
  struct Case {
    float scale;
    double points;
    int pixels;
  };
  const Case cases[] = {{1.0f, 238.5, 238},   {1.0f, 237.5, 238},     {1.0f, 15.48, 15},
                        {1.0f, 140.94, 141},  {300.0f / 72, 36, 150}, {300.0f / 72, 66, 275},
                        {300.0f / 72, 3, 12}, {96.0f / 72, 3, 4},     {96.0f / 72, 1.5, 2}};
  for (const auto& c : cases) {
    job.ptScale = c.scale;
    EXPECT_EQ(job.Pt(c.points), c.pixels) << c.scale << " x " << c.points;
  }
}

TEST(PrintJobTest, DialogOffersTheFullRangeAndOneCopyAfterEveryJob) {
  PagedJob j;
  const PrintDialogSettings fresh;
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
  EXPECT_EQ(j.printer.Documents(), 4 + 1 + 2 + 1);
}

}  // namespace
}  // namespace corvant
