// Runs the real corvant-cli on the data directory beside it and on broken copies.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "common/text_list.h"

namespace corvant {
namespace {

struct CliRun {
  int status;
  std::string out;
};

// Runs corvant-cli with the arguments (already quoted for the shell); stderr goes to /dev/null.
CliRun RunCli(const std::string& args) {
  const std::string command = std::string(CORVANT_CLI) + " " + args + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CheckTablesCliTest, TheDataDirectoryBesideTheProgramIsClean) {
  const CliRun run = RunCli("--dir '" + std::string(CORVANT_BINARY_DIR) + "' check-tables");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

TEST(CheckTablesCliTest, ABrokenCopyGivesOneLinePerProblemAndStatusOne) {
  TempDir dir;
  const std::string data = CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  ASSERT_EQ(::unlink((data + "fonts.dat").c_str()), 0);
  TextList chart = TextList::ReadFile(data + "tdchrt.dat");
  chart.Set(787, "78x");
  chart.WriteFile(data + "tdchrt.dat");
  WriteFileAtomic(data + "statexcp.dat", "\r\n06390*NY\r\n20588-MD\r\n");

  const CliRun run = RunCli("--dir '" + dir.Path() + "' check-tables");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "fonts.dat: the file is missing\n"
            "tdchrt.dat:787: \"78x\" is not an integer\n"
            "statexcp.dat:2: \"20588-MD\" is not a zip, \"*\" and a state (zzzzz*ST)\n");
}

TEST(CheckTablesCliTest, NoDataDirectoryAndBadUsage) {
  TempDir dir;
  const CliRun missing = RunCli("--dir '" + dir.Path() + "' check-tables");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, dir.Path() + "/tables/: the data directory does not exist\n");
  EXPECT_EQ(RunCli("--dir '" + dir.Path() + "' check-tables extra").status, 2);
  EXPECT_EQ(RunCli("no-such-command").status, 2);
}

}  // namespace
}  // namespace corvant
