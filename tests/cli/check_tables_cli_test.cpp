// Runs the real corvant-cli on the data directory beside it and on broken copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "common/text_list.h"
#include "shell_run.h"

namespace corvant {
namespace {

TEST(CheckTablesCliTest, TheDataDirectoryBesideTheProgramIsClean) {
  const ShellRun run = RunCli({"--dir", CORVANT_BINARY_DIR, "check-tables"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  // Without --dir the program directory is the one corvant-cli stands in, wherever it is run.
  TempDir elsewhere;
  const ShellRun beside =
      Shell("cd " + Quote(elsewhere.Path()) + " && exec " + CliCommand({"check-tables"}));
  EXPECT_EQ(beside.status, 0);
  EXPECT_EQ(beside.out, "");
  EXPECT_EQ(beside.err, "");
}

TEST(CheckTablesCliTest, ABrokenCopyGivesOneLinePerProblemAndStatusOne) {
  TempDir dir;
  const std::string data = CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  ASSERT_EQ(::unlink((data + "fonts.dat").c_str()), 0);
  TextList chart = TextList::ReadFile(data + "tdchrt.dat");
  chart.Set(787, "78x");
  chart.WriteFile(data + "tdchrt.dat");
  WriteFileAtomic(data + "statexcp.dat", "\r\n06390*NY\r\n20588-MD\r\n");
  // A zip that is no number is that one problem, not also one of length.
  WriteFileAtomic(data + "mailer.dat", "\r\nAUSTIN\r\nTX\r\n78701-1234\r\n0\r\n");

  const ShellRun run = RunCli({"--dir", dir.Path(), "check-tables"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "fonts.dat: the file is missing\n"
            "tdchrt.dat:787: \"78x\" is not an integer\n"
            "statexcp.dat:2: \"20588-MD\" is not a zip, \"*\" and a state (zzzzz*ST)\n"
            "mailer.dat:3: \"78701-1234\" is not an integer\n");
}

TEST(CheckTablesCliTest, NoDataDirectoryAndBadUsage) {
  TempDir dir;
  const ShellRun missing = RunCli({"--dir", dir.Path(), "check-tables"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, dir.Path() + "/tables/: the data directory does not exist\n");
  EXPECT_EQ(RunCli({"--dir", dir.Path(), "check-tables", "extra"}).status, 2);
  EXPECT_EQ(RunCli({"no-such-command"}).status, 2);
}

}  // namespace
}  // namespace corvant
