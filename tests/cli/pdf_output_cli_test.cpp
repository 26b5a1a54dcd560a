// corvant-cli printing to PDF files that cannot be written, jobs that fail midway and page
// ranges with nothing in them: each ends with status 1 and a message, and an earlier PDF of that
// name stays as it was. Standard error carries the program's own messages and nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "shell_run.h"

namespace corvant {
namespace {

struct CliResult {
  int status;
  std::string err;
};

// A program directory with the shipped tables and the saved result of a one-page tray sort.
class PdfOutputCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir_.Path());
    dir_.Write("CVPrint",
               ReadWholeFile(std::string(CORVANT_SOURCE_DIR) + "/tests/data/labels/CVPrint_trays"));
  }
  // Runs corvant-cli labels with args, XDG_RUNTIME_DIR unset as under a bare login or a
  // service, and keeps standard error apart.
  CliResult Labels(const std::string& args) {
    const std::string err = dir_.File("stderr.txt");
    const ShellRun run =
        Shell("env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM " + std::string(CORVANT_CLI) + " --dir " +
              Quote(dir_.Path()) + " labels " + args + " 2>" + Quote(err));
    CliResult result{run.status, ReadWholeFile(err)};
    std::filesystem::remove(err);
    return result;
  }
  // The names in the directory beside the tables and the saved result.
  std::vector<std::string> OtherFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) {
      const std::string name = e.path().filename();
      if (name != "tables" && name != "CVPrint") names.push_back(name);
    }
    return names;
  }
  TempDir dir_;
};

constexpr const char* kEarlierPdf = "%PDF-1.4 an earlier printout\n";

TEST_F(PdfOutputCliTest, APdfThatCannotBeWrittenIsAnError) {
  struct Case {
    const char* name;
    std::string output;
  };
  const Case cases[] = {
      {"a full device", "/dev/full"},
      {"a folder that does not exist", dir_.File("missing/labels.pdf")},
      {"a folder", dir_.Path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult run = Labels("--output " + Quote(c.output));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("corvant-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.output), std::string::npos) << "the message names the file";
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left behind";
  }
  struct stat st {};
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "a device is written in place, never replaced";
}

TEST_F(PdfOutputCliTest, AJobThatFailsMidwayLeavesTheEarlierPdf) {
  // Labels sent from the mailer's SCF name it on every label, from the SCF chart: a chart
  // line that is no number stops the job on its first label, after the first page was begun.
  WriteFileAtomic(dir_.File("tables/mailer.dat"), "\r\nAUSTIN\r\nTX\r\n78701\r\n1\r\n");
  const std::string chart = dir_.File("tables/scfchrt.dat");
  std::string lines = ReadWholeFile(chart);
  std::size_t at = 0;
  for (int line = 0; line < 787; ++line) at = lines.find("\r\n", at) + 2;
  // "x" before the line of 787, the mailer's 3-digit area (appended piece by piece: GCC 12
  // warns falsely about an insert here at -O3).
  std::string edited(lines, 0, at);
  edited.push_back('x');
  edited.append(lines, at, std::string::npos);
  WriteFileAtomic(chart, edited);
  const std::string pdf = dir_.Write("labels.pdf", kEarlierPdf);
  const CliResult run = Labels("--output " + Quote(pdf));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("corvant-cli: ", 0), 0u) << run.err;
  EXPECT_TRUE(ReadWholeFile(pdf) == kEarlierPdf);
  EXPECT_EQ(OtherFiles(), std::vector<std::string>{"labels.pdf"});
}

TEST_F(PdfOutputCliTest, APageRangePastTheLastPageWritesNothing) {
  for (const char* pages : {"5-6", "2", "2-9999"}) {
    SCOPED_TRACE(pages);
    const std::string pdf = dir_.Write("labels.pdf", kEarlierPdf);
    const CliResult run = Labels("--output " + Quote(pdf) + " --pages " + pages);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "corvant-cli: The printout has no pages in that range; nothing was written to " +
                  pdf + ".\n");
    EXPECT_TRUE(ReadWholeFile(pdf) == kEarlierPdf);
    std::filesystem::remove(pdf);
    EXPECT_EQ(Labels("--output " + Quote(pdf) + " --pages " + pages).status, 1);
    EXPECT_TRUE(OtherFiles().empty());
  }
  // The one page itself prints and replaces the earlier file.
  const std::string pdf = dir_.Write("labels.pdf", kEarlierPdf);
  const CliResult run = Labels("--output " + Quote(pdf) + " --pages 1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadWholeFile(pdf).rfind("%PDF", 0), 0u);
  EXPECT_TRUE(ReadWholeFile(pdf) != kEarlierPdf);
  EXPECT_EQ(OtherFiles(), std::vector<std::string>{"labels.pdf"});
}

TEST_F(PdfOutputCliTest, StandardErrorHoldsOnlyTheProgramsMessages) {
  const CliResult done = Labels("--output " + Quote(dir_.File("labels.pdf")));
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.err, "");
  std::filesystem::remove(dir_.File("CVPrint"));
  const CliResult none = Labels("--output " + Quote(dir_.File("labels.pdf")));
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err,
            "corvant-cli: You must sort a file before you print sack labels or reprint a report\n");
}

}  // namespace
}  // namespace corvant
