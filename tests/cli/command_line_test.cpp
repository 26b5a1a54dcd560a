// corvant-cli's command line: help, version, and the command lines it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "shell_run.h"

namespace corvant {
namespace {

// A wrong command line: one line "corvant-cli: MESSAGE" and the hint to the help of the command
// it was meant for on standard error, nothing on standard output, status 2, nothing written.
TEST(CommandLineTest, WrongCommandLinesAreRefusedInOneLine) {
  // The list file exists, so each refusal comes from the option or command at fault, not from a
  // missing list.
  TempDir dir;
  const std::string list = dir.Write("list.txt", "P1\t78701\tTX\r\n");
  struct Case {
    // The --dir prefix is added by the loop, so the same cases run against the temporary
    // directory.
    std::vector<std::string> args;  // after "--dir DIR" unless noDir
    std::string message;
    std::string command;  // whose help the hint names; empty for the program's
    bool noDir = false;
  };
  // The last two cases pass a path that does not exist and a path to a regular file; both must be
  // refused as a program directory that does not exist.
  const Case cases[] = {
      {{"sort", "--colour", list}, "unknown option '--colour'", "sort"},
      {{"sort", "-x", list}, "unknown option '-x'", "sort"},
      {{"sort", list, "--zip"}, "missing value after '--zip'", "sort"},
      {{"sort", "--zip", "x", list}, "--zip takes a whole number, not \"x\"", "sort"},
      {{"sort", "--city-state", "2.5", list},
       "--city-state takes a whole number, not \"2.5\"",
       "sort"},
      {{"sort", "--state", "-2", list}, "--state takes a number of -1 or more", "sort"},
      {{"sort", "--yes=1", list}, "unexpected value after '--yes'", "sort"},
      {{"sort", "--yes"}, "no list to sort", "sort"},
      {{"labels", "--bogus"}, "unknown option '--bogus'", "labels"},
      {{"labels", "--output"}, "missing value after '--output'", "labels"},
      {{"labels", "--output", "x.pdf", "--pages", "two"},
       "--pages takes A-B or A, pages 1 to 9999",
       "labels"},
      {{"labels", "--pages", "1-2"}, "--output FILE.pdf is required", "labels"},
      {{"labels", "--output", "", "--pages", "2"}, "--output needs a file name", "labels"},
      {{"labels", "--output", "x.pdf", "extra"}, "labels takes no argument \"extra\"", "labels"},
      {{"check-tables", "--fast"}, "unknown option '--fast'", "check-tables"},
      {{"check-tables", "extra"}, "check-tables takes no argument \"extra\"", "check-tables"},
      {{"verify", "--colour", list}, "unknown option '--colour'", "verify"},
      {{"sorts", list}, "unknown command 'sorts'", ""},
      {{}, "no command given", ""},
      {{"--colour", "sort", list}, "unknown option '--colour'", ""},
      {{"--dir"}, "missing value after '--dir'", "", true},
      {{"--dir", "/nonexistent", "check-tables"},
       "the program directory given with --dir does not exist: /nonexistent",
       "",
       true},
      {{"--dir", list, "sort", "--yes", list},
       "the program directory given with --dir does not exist: " + list,
       "",
       true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Inserts "--dir DIR" in front, so the option comes before the command, where the program
    // reads it.
    if (!c.noDir) args.insert(args.begin(), {"--dir", dir.Path()});
    SCOPED_TRACE(c.message);
    const ShellRun run = RunCli(args);
    EXPECT_EQ(run.status, 2);
    const std::string help = c.command.empty() ? "corvant-cli" : "corvant-cli " + c.command;
    // The whole of standard error must match; for example {"sorts", list} must give "corvant-cli:
    // unknown command 'sorts'\nTry 'corvant-cli --help'.\n".
    EXPECT_EQ(run.err, "corvant-cli: " + c.message + "\nTry '" + help + " --help'.\n");
    EXPECT_EQ(run.out, "");
    // Neither a sort result nor a PDF may appear, so a refused command line writes nothing.
    EXPECT_FALSE(FileExists(dir.File("CVPrint")));
    EXPECT_FALSE(FileExists(dir.File("x.pdf")));
  }
}

TEST(CommandLineTest, HelpOfTheProgramAndOfEveryCommand) {
  struct Case {
    std::vector<std::string> args;
    std::string usage;                  // the first line
    std::vector<std::string> mentions;  // what the help must name
  };
  const Case cases[] = {
      {{"--help"},
       "Usage: corvant-cli [--dir DIR] COMMAND [OPTIONS] [ARGUMENTS]",
       {"--dir DIR", "--version", "check-tables", "sort", "verify", "labels"}},
      {{"-h"}, "Usage: corvant-cli [--dir DIR] COMMAND [OPTIONS] [ARGUMENTS]", {}},
      {{"check-tables", "--help"}, "Usage: corvant-cli [--dir DIR] check-tables", {"-h, --help"}},
      {{"sort", "--help"},
       "Usage: corvant-cli [--dir DIR] sort [OPTIONS] LIST...",
       {"--yes", "--zip N", "--city N", "--state N", "--city-state N", "--quiet", "LIST..."}},
      // Help wins over whatever else the command line holds.
      {{"--dir", "/nonexistent", "sort", "-h", "--zip", "3"},
       "Usage: corvant-cli [--dir DIR] sort [OPTIONS] LIST...",
       {}},
      {{"verify", "--help"},
       "Usage: corvant-cli [--dir DIR] verify [OPTIONS] LIST...",
       {"--zip N", "--city N", "--state N", "--city-state N", "LIST..."}},
      {{"labels", "--help"},
       "Usage: corvant-cli [--dir DIR] labels --output FILE.pdf [OPTIONS]",
       {"--output FILE.pdf", "--pages A-B"}},
  };
  for (const Case& c : cases) {
    // Labels each case by its first two arguments; the help options alone have only one.
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    const ShellRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Only the first line is compared; with no newline, find gives npos and the whole output is
    // compared.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.usage);
    for (const std::string& what : c.mentions) {
      // Each name must appear with two spaces before it and one after it, as in an option table
      // line such as "  --zip N ".
      EXPECT_NE(run.out.find("  " + what + " "), std::string::npos) << what << "\n" << run.out;
    }
  }
}

// The help ends with the program directory in use; asking for it creates nothing.
TEST(CommandLineTest, HelpNamesTheProgramDirectory) {
  // corvant-cli as built, with the writable tables/ beside it (links resolved, as the program
  // sees its own folder).
  const ShellRun built = RunCli({"--help"});
  // rfind takes the last "\nProgram", the closing line; canonical resolves links the way the
  // program sees its own folder.
  EXPECT_EQ(built.out.substr(built.out.rfind("\nProgram")),
            "\nProgram directory: " + std::filesystem::canonical(CORVANT_BINARY_DIR).string() +
                " (the program's own folder)\n");
  TempDir dir;
  const std::string missing = dir.File("not-yet");
  // --dir names a path that does not exist yet; help must still succeed and report that path.
  const ShellRun given = RunCli({"--dir", missing, "--help"});
  EXPECT_EQ(given.status, 0);
  EXPECT_EQ(given.out.substr(given.out.rfind("\nProgram")),
            "\nProgram directory: " + missing + " (given with --dir)\n");
  // Asking for help must not create the directory it names.
  EXPECT_FALSE(DirectoryExists(missing));
}

TEST(CommandLineTest, Version) {
  const ShellRun run = RunCli({"--version"});
  EXPECT_EQ(run.status, 0);
  // Standard output is the program name and the build's CORVANT_VERSION on one line.
  EXPECT_EQ(run.out, std::string("corvant-cli ") + CORVANT_VERSION + "\n");
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace corvant
