// corvant-cli reprint: the sort report of the saved sort result as a PDF.
#include <gtest/gtest.h>

#include <string>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "shell_run.h"

namespace corvant {
namespace {

// Checks corvant-cli reprint and sort --report on directories of shipped tables: the sample list
// is sorted and saved, then its report is printed from the saved result and compared with
// pdftotext text. PdfText and AllText read one page or the whole PDF with -layout. ReprintDir puts
// --dir before each command, so every run in a test uses the same directory. Further tests check
// that verify writes a verification report and no saved result, that --pages alone is refused, and
// that reprint with nothing saved prints only its message.
std::string PdfText(const std::string& pdf, int page) {
  const std::string p = std::to_string(page);
  return Shell("pdftotext -layout -f " + p + " -l " + p + " " + Quote(pdf) + " -").out;
}

struct ReprintDir {
  TempDir dir;
  ReprintDir() { CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path()); }
  ShellRun Cli(const std::vector<std::string>& args) {
    // --dir goes first, ahead of the subcommand and its options.
    std::vector<std::string> all = {"--dir", dir.Path()};
    all.insert(all.end(), args.begin(), args.end());
    return RunCli(all);
  }
};

TEST(ReprintCliTest, TheSavedSortPrintsItsReportPageByPage) {
  ReprintDir d;
  ASSERT_EQ(
      d.Cli({"sort", "--quiet", std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt"})
          .status,
      0);
  const std::string pdf = d.dir.File("report.pdf");
  const ShellRun run = d.Cli({"reprint", "--output", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string summary = PdfText(pdf, 1);
  EXPECT_NE(summary.find("Bulk Mail Sort Report"), std::string::npos) << summary;
  // The two rejected pieces of the sample list are counted apart from the postage figures; verify
  // below reports the same 2.
  EXPECT_NE(summary.find("Pieces rejected (not counted in Postage Cost Information below): 2"),
            std::string::npos);
  const std::string second = PdfText(pdf, 2);
  EXPECT_NE(second.find("Corvant Bulk Mail Sort Report"), std::string::npos) << second;
  EXPECT_NE(second.find("Specific Traying and Packaging Instructions for this Mailing:"),
            std::string::npos);

  // Pages 2 to 3 only: the same second page, now the first sheet of the PDF.
  const std::string part = d.dir.File("part.pdf");
  ASSERT_EQ(d.Cli({"reprint", "--output", part, "--pages", "2-3"}).status, 0);
  // Page 2 of the full report must equal page 1 of the partial PDF exactly, layout included.
  EXPECT_EQ(PdfText(part, 1), second);
  // sed prints only what follows "Pages:", so the output is the bare count with its newline.
  EXPECT_EQ(Shell("pdfinfo " + Quote(part) + " | sed -n 's/^Pages: *//p'").out, "2\n");
}

std::string AllText(const std::string& pdf) {
  return Shell("pdftotext -layout " + Quote(pdf) + " -").out;
}

TEST(ReportCliTest, SortReportAndItsReprintAreTheSamePages) {
  ReprintDir d;
  const std::string list = std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt";
  const std::string sorted = d.dir.File("sort.pdf");
  const ShellRun run = d.Cli({"sort", "--report", sorted, list});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Printout: " + sorted + "\n"), std::string::npos) << run.out;
  const std::string reprinted = d.dir.File("reprint.pdf");
  ASSERT_EQ(d.Cli({"reprint", "--output", reprinted}).status, 0);
  const std::string text = AllText(sorted);
  EXPECT_NE(text.find("Total - Part B"), std::string::npos) << text;
  // The sort's own printout and the reprint from its saved result must give identical text on
  // every page.
  EXPECT_EQ(text, AllText(reprinted));
  // Only the summary page.
  const std::string first = d.dir.File("first.pdf");
  ASSERT_EQ(d.Cli({"sort", "--quiet", "--report", first, "--pages", "1", list}).status, 0);
  EXPECT_EQ(AllText(first), PdfText(sorted, 1));
}

TEST(ReportCliTest, VerificationReportListsTheRejectedZipsAndWritesNoResult) {
  ReprintDir d;
  const std::string pdf = d.dir.File("verify.pdf");
  const ShellRun run = d.Cli(
      {"verify", "--report", pdf, std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  // verify prints just these three lines; 982 read and 2 rejected are the sample list's counts.
  EXPECT_EQ(run.out, "Pieces read: 982\nPieces rejected: 2\nPrintout: " + pdf + "\n");
  const std::string text = AllText(pdf);
  EXPECT_NE(text.find("Zip Code Verification Report"), std::string::npos) << text;
  EXPECT_NE(text.find("Rejected and Questionable Zip Codes:"), std::string::npos);
  EXPECT_NE(text.find("There is no post office with this zip code."), std::string::npos);
  EXPECT_EQ(text.find("Postage Form Information:"), std::string::npos);
  // Unlike sort, verify saves no CVPrint.
  EXPECT_FALSE(FileExists(d.dir.File("CVPrint")));
  // --pages belongs to --report.
  const ShellRun pagesAlone = d.Cli({"verify", "--pages", "1", "x.txt"});
  EXPECT_EQ(pagesAlone.status, 2);
  EXPECT_EQ(pagesAlone.err.rfind("corvant-cli: --pages needs --report\n", 0), 0u) << pagesAlone.err;
}

TEST(ReprintCliTest, WithoutASavedSortOnlyTheMessageAndNothingWritten) {
  ReprintDir d;
  const std::string pdf = d.dir.File("report.pdf");
  const ShellRun run = d.Cli({"reprint", "--output", pdf});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "corvant-cli: You must sort a file before you print sack labels or reprint a report\n");
  EXPECT_FALSE(FileExists(pdf));
}

}  // namespace
}  // namespace corvant
