// Runs corvant-cli labels on saved sort results and reads the PDFs it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "presort/sort_result.h"
#include "print/labels.h"
#include "shell_run.h"

namespace corvant {
namespace {

// Standard output and standard error together.
ShellRun ShellBoth(const std::string& command) { return Shell(command + " 2>&1"); }

// Drives the corvant-cli labels command against program directories built from the shipped tables,
// then inspects the PDF it writes with pdfinfo, pdftotext and, when installed, zbarimg. Labels and
// PageCount run their commands through the shell with standard error folded into standard output.
// LabelDir sets up each directory and, when given a file name from tests/data/labels, copies that
// file in as CVPrint. The tests check exit statuses (0 done, 1 nothing saved to label, 2 usage),
// message prefixes, page counts, label texts and barcodes. The last test sorts the sample list
// first and compares the PDF with label texts computed in-process from the same saved result.
ShellRun Labels(const TempDir& dir, const std::string& args) {
  return ShellBoth(std::string(CORVANT_CLI) + " --dir " + Quote(dir.Path()) + " labels " + args);
}

int PageCount(const std::string& pdf) {
  // pdfinfo prints a line such as "Pages: 3"; the number is read from six characters past that
  // label, where stoi skips the spaces before it, and a missing label gives -1 so the count check
  // fails instead of reading garbage.
  const ShellRun info = ShellBoth("pdfinfo " + Quote(pdf));
  const auto at = info.out.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.out.substr(at + 6));
}

// A program directory with the shipped tables and, when given, a saved sort result.
struct LabelDir {
  TempDir dir;
  explicit LabelDir(const char* savedResult) {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    if (savedResult != nullptr) {
      // The fixture is written under the name CVPrint, the file the labels command looks for; with
      // nullptr the directory holds only the tables, as if no sort had run.
      dir.Write("CVPrint", ReadWholeFile(std::string(CORVANT_SOURCE_DIR) + "/tests/data/labels/" +
                                         savedResult));
    }
  }
};

TEST(LabelsCliTest, WithoutASavedSortNothingIsWritten) {
  LabelDir d(nullptr);
  const ShellRun run = Labels(d.dir, "--output " + Quote(d.dir.File("x.pdf")));
  // Status 1 with the sort-first message, and no PDF may appear even though an output path was
  // given.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.out.find("corvant-cli: You must sort a file before you print sack labels or reprint a "
                   "report\n"),
      std::string::npos)
      << run.out;
  EXPECT_FALSE(FileExists(d.dir.File("x.pdf")));
}

// Qt's own messages on standard error carry the program's prefix too: with its platform
// logging switched on, Qt says which platform it starts for the PDF.
TEST(LabelsCliTest, EveryLineOnStandardErrorIsTheProgramsOwn) {
  LabelDir d("CVPrint_trays");
  // exec replaces the shell with env and the program, and QT_LOGGING_RULES switches on Qt's
  // platform logging so there is at least one Qt line on standard error to check.
  const ShellRun run =
      Shell("exec env QT_LOGGING_RULES='qt.qpa.*=true' " +
            CliCommand({"--dir", d.dir.Path(), "labels", "--output", d.dir.File("labels.pdf")}));
  ASSERT_EQ(run.status, 0) << run.err;
  // An empty standard error would pass the loop below without checking anything, so some output
  // ending in a newline is required first.
  EXPECT_NE(run.err, "");
  EXPECT_EQ(run.err.back(), '\n');
  // Walks the output line by line: each line must start with the 13-character prefix "corvant-cli:
  // ", then at moves past the next newline, or to the end when none is left.
  for (std::size_t at = 0; at < run.err.size();) {
    EXPECT_EQ(run.err.compare(at, 13, "corvant-cli: "), 0) << run.err.substr(at);
    const std::size_t end = run.err.find('\n', at);
    at = end == std::string::npos ? run.err.size() : end + 1;
  }
}

TEST(LabelsCliTest, UsageErrors) {
  LabelDir d("CVPrint_trays");
  // Every set must give status 2: no --output, --pages without --output, --output with no value, a
  // reversed range 3-2, a first page of 0, a page that is no number, and an unknown option.
  for (const char* args : {"", "--pages 1-2", "--output", "--output x.pdf --pages 3-2",
                           "--output x.pdf --pages 0-2", "--output x.pdf --pages a", "--bogus"}) {
    EXPECT_EQ(Labels(d.dir, args).status, 2) << args;
  }
}

TEST(LabelsCliTest, TrayLabelsOfASavedSort) {
  LabelDir d("CVPrint_trays");
  const std::string pdf = d.dir.File("labels.pdf");
  const ShellRun run = Labels(d.dir, "--output " + Quote(pdf));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(PageCount(pdf), 1);
  const ShellRun info = ShellBoth("pdfinfo " + Quote(pdf));
  // 612 x 792 points is US letter; the title is matched in the same pdfinfo output.
  EXPECT_NE(info.out.find("612 x 792 pts (letter)"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Corvant Tray Labels"), std::string::npos);
  const std::string text = ShellBoth("pdftotext -layout " + Quote(pdf) + " -").out;
  // Two labels for the overflowing 600-piece tray, two for the 400-piece one, one each else.
  const std::vector<std::pair<std::string, int>> expected = {
      {"ALBANY NY", 2},         {"AADC CENTRAL MA", 2}, {"013-015,017", 1}, {"MXD SPFLD MA", 1},
      {"STD LTRS AUTO WKG", 1}, {"1220051501", 2},      {"0150051901", 2},  {"0150042801", 1},
      {"0110042301", 1},        {"AUSTIN TX 78701", 6}, {"Page 1", 1}};
  // Counts every occurrence, since the search resumes one past each hit; the barcode numbers add
  // up to 2+2+1+1 = 6, the same count expected for the mailer's address.
  for (const auto& [what, count] : expected) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    EXPECT_EQ(n, static_cast<std::size_t>(count)) << what << "\n" << text;
  }
}

TEST(LabelsCliTest, PrintedBarcodesReadBack) {
  // Skips rather than fails where zbarimg is absent; command -v exits nonzero for an unknown
  // program.
  if (ShellBoth("command -v zbarimg").status != 0) GTEST_SKIP() << "zbarimg is not installed";
  LabelDir d("CVPrint_trays");
  const std::string pdf = d.dir.File("labels.pdf");
  ASSERT_EQ(Labels(d.dir, "--output " + Quote(pdf)).status, 0);
  // pdftoppm renders each page at 300 dpi into page-N.png, so the one-page PDF becomes page-1.png.
  ASSERT_EQ(
      ShellBoth("pdftoppm -png -r 300 " + Quote(pdf) + " " + Quote(d.dir.File("page"))).status, 0);
  // -Sdisable turns every symbology off and -Si25.enable turns interleaved 2 of 5 back on, so only
  // that barcode kind is decoded; --raw prints bare data one per line and sort -u drops repeated
  // reads of labels printed twice.
  const ShellRun read = ShellBoth("zbarimg -q --raw -Sdisable -Si25.enable " +
                                  Quote(d.dir.File("page-1.png")) + " | sort -u");
  for (const char* digits : {"1220051501", "0150051901", "0150042801", "0110042301"}) {
    // Appending the newline makes each match a whole line, so one number cannot be found inside a
    // longer one.
    EXPECT_NE(read.out.find(std::string(digits) + "\n"), std::string::npos) << read.out;
  }
}

TEST(LabelsCliTest, PageRange) {
  struct Case {
    const char* pages;
    int count;
  };
  // 24 labels: 8 on a page, so three pages.
  std::string saved = "1\r\n9000\r\n0\r\nRNAL\r\nSTD LTRS\r\n0\r\n1\r\n25\r\n";
  // Each label gets its own zip, 78710 to 78733, so with eight labels a page, page 1 starts at
  // 78710 and page 2 at 78718.
  for (int i = 0; i < 24; ++i)
    saved += "AUSTIN TX 787" + std::to_string(10 + i) + "\r\n376\r\nNone\r\nBasic\r\n";
  saved += "9000\r\n0\r\n";  // the one list's end, no special pieces
  // No range prints all three pages; 3-9999 is cut at the last page, giving one; a lone 2 means
  // page 2 only.
  for (const Case& c : {Case{"", 3}, Case{"--pages 2-3", 2}, Case{"--pages 3-9999", 1},
                        Case{"--pages 1-1", 1}, Case{"--pages 2", 1}}) {
    // Each case starts from a fresh directory, so no PDF from an earlier case can be counted.
    LabelDir d(nullptr);
    d.dir.Write("CVPrint", saved);
    const std::string pdf = d.dir.File("p.pdf");
    ASSERT_EQ(Labels(d.dir, "--output " + Quote(pdf) + " " + c.pages).status, 0) << c.pages;
    EXPECT_EQ(PageCount(pdf), c.count) << c.pages;
    // For 2-3 the text must lack page 1's first zip yet carry page 2's first zip and both page
    // numbers.
    if (std::string(c.pages) == "--pages 2-3") {
      const std::string text = ShellBoth("pdftotext " + Quote(pdf) + " -").out;
      EXPECT_EQ(text.find("78710"), std::string::npos);  // page 1's first label
      EXPECT_NE(text.find("78718"), std::string::npos);  // page 2's first label
      EXPECT_NE(text.find("Page 2"), std::string::npos);
      EXPECT_NE(text.find("Page 3"), std::string::npos);
    }
  }
}

TEST(LabelsCliTest, SortThenLabelsPrintsEveryReceptacle) {
  LabelDir d(nullptr);
  const std::string list = std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt";
  const ShellRun sort = ShellBoth(std::string(CORVANT_CLI) + " --dir " + Quote(d.dir.Path()) +
                                  " sort --yes " + Quote(list));
  ASSERT_EQ(sort.status, 0) << sort.out;
  const std::string pdf = d.dir.File("sorted.pdf");
  ASSERT_EQ(Labels(d.dir, "--output " + Quote(pdf)).status, 0);
  const std::string text = ShellBoth("pdftotext -layout " + Quote(pdf) + " -").out;

  // The same sort result read back here gives the texts each label must show.
  AppState state(d.dir.Path());
  ScriptedUi ui;
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  // LoadSortResult reads the CVPrint the sort command just wrote, so the expected texts come from
  // the same result the CLI printed.
  ASSERT_TRUE(
      LoadSortResult(ui, SortResultMode::Labels, state.programDir, state.pieces, state.sort));
  ASSERT_GT(state.sort.nextOutput, 1);
  // Receptacles are walked from 1 up to nextOutput - 1, and the assertion above requires at least
  // one.
  for (int k = 1; k < state.sort.nextOutput; ++k) {
    const LabelTexts t = LabelText(LabelSources{state.sort, state.settings, state.tables}, k);
    // City, code and barcode texts of each receptacle must appear somewhere in the PDF text; their
    // page and position are not checked.
    for (const std::string& what : {t.cityText, t.codeText, t.barcodeDigits}) {
      EXPECT_NE(text.find(what), std::string::npos) << k << ": " << what;
    }
  }
  EXPECT_GE(PageCount(pdf), 1);
}

}  // namespace
}  // namespace corvant
