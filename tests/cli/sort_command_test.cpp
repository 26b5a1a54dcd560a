// corvant-cli sort, end to end: one folder per case under tests/data/sort with the lists, the
// settings that differ from the shipped ones, the command line and the expected files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell_run.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadArgs(const fs::path& path) {
  std::vector<std::string> args;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) args.push_back(line);
  }
  return args;
}

// A program directory of its own: the shipped tables with the case's settings over them.
fs::path ProgramDir(const std::string& name, const fs::path& caseDir) {
  const fs::path dir = fs::path(CORVANT_BINARY_DIR) / "test_scratch" / "cli" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(CORVANT_BINARY_DIR) / "tables", dir / "tables", fs::copy_options::recursive);
  if (fs::exists(caseDir / "tables")) {
    for (const auto& entry : fs::directory_iterator(caseDir / "tables")) {
      fs::copy_file(entry.path(), dir / "tables" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  return dir;
}

// Runs corvant-cli on the program directory dir.
corvant::ShellRun RunCli(const fs::path& dir, std::vector<std::string> args) {
  args.insert(args.begin(), {"--dir", dir.string()});
  return corvant::RunCli(args);
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry :
       fs::directory_iterator(fs::path(CORVANT_SOURCE_DIR) / "tests" / "data" / "sort")) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SortCommandCase : public ::testing::TestWithParam<std::string> {};

TEST_P(SortCommandCase, WritesTheExpectedFiles) {
  const fs::path caseDir = fs::path(CORVANT_SOURCE_DIR) / "tests" / "data" / "sort" / GetParam();
  const fs::path dir = ProgramDir(GetParam(), caseDir);
  std::vector<std::string> args = {"sort"};
  for (const auto& a : ReadArgs(caseDir / "args")) {
    args.push_back(fs::exists(caseDir / a) ? (caseDir / a).string() : a);
  }
  const corvant::ShellRun run = RunCli(dir, args);
  const fs::path expected = caseDir / "expected";
  EXPECT_EQ(run.status, std::stoi(ReadFile(expected / "exit")));
  EXPECT_EQ(run.err, ReadFile(expected / "stderr"));
  // Every expected file is written exactly; no other result file is.
  for (const auto& entry : fs::directory_iterator(expected)) {
    const std::string name = entry.path().filename().string();
    if (name == "exit" || name == "stderr") continue;
    ASSERT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(ReadFile(dir / name), ReadFile(entry.path())) << name;
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name == "tables") continue;
    EXPECT_TRUE(fs::exists(expected / name)) << "unexpected " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SortCommandCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// Command lines that are refused before anything is read.
TEST(SortCommandUsage, RefusedCommandLines) {
  const fs::path dir = ProgramDir("usage", fs::path());
  const fs::path list = fs::path(CORVANT_SOURCE_DIR) / "tests/data/sort/too_small/list1.txt";
  std::vector<std::string> fiftyOne = {"sort", "--yes"};
  for (int i = 0; i < 51; ++i) fiftyOne.push_back(list.string());
  const std::vector<std::vector<std::string>> cases = {
      {"sort"},
      {"sort", "--yes"},
      {"sort", "--pages", "1", list.string()},
      {"sort", "--report", "out.pdf", "--pages", "2-1", list.string()},
      {"sort", "--zip", list.string()},
      {"sort", "--zip", "x", list.string()},
      {"sort", "--zip", "-2", list.string()},
      {"sort", "--colour", list.string()},
      {"verify"},
      {"verify", "--yes", list.string()},
      fiftyOne,
  };
  for (const auto& args : cases) {
    const corvant::ShellRun run = RunCli(dir, args);
    EXPECT_EQ(run.status, 2) << args.size() << " " << args[1 % args.size()];
    const std::string hint = "\nTry 'corvant-cli " + args[0] + " --help'.\n";
    EXPECT_TRUE(run.err.ends_with(hint)) << run.err;
    EXPECT_FALSE(fs::exists(dir / "CVPrint"));
  }
}

// Fifty lists are allowed; the field options pick the fields of every list.
TEST(SortCommandUsage, FiftyListsWithFieldOptions) {
  const fs::path dir = ProgramDir("fifty", fs::path());
  const fs::path list = dir / "list.txt";
  std::ofstream(list, std::ios::binary) << "78701\tTX\tP1\r\n78702\tTX\tP2\r\n";
  std::ofstream(dir / "tables/prefs.dat", std::ios::binary) << "\r\nf\r\nf\r\nt\r\nt\r\nt\r\n1\r\n";
  std::vector<std::string> args = {"sort",   "--yes", "--zip",        "0", "--state", "1",
                                   "--city", "-1",    "--city-state", "9"};
  for (int i = 0; i < 50; ++i) args.push_back(list.string());
  const corvant::ShellRun run = RunCli(dir, args);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string saved = ReadFile(dir / "CVPrint");
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")), "50");
  EXPECT_EQ(ReadFile(dir / "CVSort50.txt"),
            "1\t1\t1\t*******5-DIGIT 78701\r\n1\t2\t2\t*******5-DIGIT 78702\r\n");
}

// A zip field beyond the list's last field is no field, and a list without one is refused.
TEST(SortCommandUsage, ZipFieldPastTheLastField) {
  const fs::path dir = ProgramDir("zip_past_end", fs::path());
  const fs::path list = dir / "list.txt";
  std::ofstream(list, std::ios::binary) << "78701\tTX\r\n78702\tTX\r\n";
  const corvant::ShellRun run = RunCli(dir, {"sort", "--yes", "--zip", "5", list.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("corvant-cli: Corvant cannot proceed until you tell it which field"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(dir / "CVPrint"));
}

// A sort key file that cannot be made is told (exit 1); the rest of the run completes.
TEST(SortCommandUsage, SortKeyFileThatCannotBeCreated) {
  const fs::path caseDir = fs::path(CORVANT_SOURCE_DIR) / "tests/data/sort/rnal_tab";
  const fs::path dir = ProgramDir("key_file_blocked", caseDir);
  fs::create_directory(dir / "CVSort1.txt");
  const corvant::ShellRun run = RunCli(dir, {"sort", (caseDir / "list1.txt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "corvant-cli: Corvant could not create this output file.\n");
  EXPECT_EQ(ReadFile(dir / "CVPrint"), ReadFile(caseDir / "expected/CVPrint"));
}

// The lists of a case folder, as its command line names them.
std::vector<std::string> CaseLists(const fs::path& caseDir) {
  std::vector<std::string> lists;
  for (const auto& a : ReadArgs(caseDir / "args")) {
    if (fs::exists(caseDir / a)) lists.push_back((caseDir / a).string());
  }
  return lists;
}

// A finished sort tells on standard output what it read, the trays or sacks of each level and
// where its files went; --quiet keeps it silent and changes nothing else.
TEST(SortCommandSummary, TellsPiecesReceptaclesAndFiles) {
  struct Case {
    const char* folder;
    std::string expected;  // "D" stands for the program directory
  };
  const Case cases[] = {
      {"rnal_two_lists",
       "Pieces read: 315\nPieces rejected: 2\nTrays: 4\n  5-digit: 1\n  3-digit: 2\n"
       "  mixed adc: 1\nSort result: D/CVPrint\nSort key files: D/CVSort1.txt, D/CVSort2.txt\n"
       "Printout: none\n"},
      {"raf_merge",
       "Pieces read: 315\nPieces rejected: 2\nSacks: 4\n  5-digit: 1\n  3-digit: 2\n"
       "  mixed adc: 1\nSort result: D/CVPrint\nSort key files: D/CVSort1.txt\n"
       "Printout: none\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const fs::path caseDir = fs::path(CORVANT_SOURCE_DIR) / "tests/data/sort" / c.folder;
    std::vector<std::string> args = {"sort"};
    for (const auto& list : CaseLists(caseDir)) args.push_back(list);
    const fs::path dir = ProgramDir(std::string("summary_") + c.folder, caseDir);
    const corvant::ShellRun run = RunCli(dir, args);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected = c.expected;
    for (auto at = expected.find("D/"); at != std::string::npos; at = expected.find("D/", at)) {
      expected.replace(at, 1, dir.string());
      at += dir.string().size();
    }
    EXPECT_EQ(run.out, expected);

    args.insert(args.begin() + 1, "--quiet");
    const fs::path quietDir = ProgramDir(std::string("summary_quiet_") + c.folder, caseDir);
    const corvant::ShellRun quiet = RunCli(quietDir, args);
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(ReadFile(quietDir / "CVPrint"), ReadFile(caseDir / "expected/CVPrint"));
  }
}

TEST(SortCommandSummary, NoSortKeyFilesWhenThePreferencesAskForNone) {
  const fs::path caseDir = fs::path(CORVANT_SOURCE_DIR) / "tests/data/sort/rnal_tab";
  const fs::path dir = ProgramDir("summary_no_keys", caseDir);
  std::ofstream(dir / "tables/prefs.dat", std::ios::binary) << "\r\nf\r\nf\r\nt\r\nf\r\nt\r\n1\r\n";
  const corvant::ShellRun run = RunCli(dir, {"sort", (caseDir / "list1.txt").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nSort key files: none (the preferences ask for none)\n"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists(dir / "CVSort1.txt"));
}

// The field dialog opens without a zip field when the proposal finds none ("78701 1234" is no
// zip to it) and asks for help with it; a zip field given on the command line is that help.
TEST(SortCommandUsage, ZipFieldGivenIsNotAskedFor) {
  const fs::path dir = ProgramDir("zip_given", fs::path());
  const fs::path list = dir / "list.txt";
  std::ofstream(list, std::ios::binary) << "P1\t78701 1234\tTX\r\nP2\t78701 1234\tTX\r\n"
                                           "P3\t78702 1234\tTX\r\n";
  const std::string plea = "Corvant needs your help determining which field contains the zip";
  const corvant::ShellRun given =
      RunCli(dir, {"sort", "--yes", "--quiet", "--zip", "1", list.string()});
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(given.err.find(plea), std::string::npos) << given.err;
  EXPECT_TRUE(fs::exists(dir / "CVPrint"));

  fs::remove(dir / "CVPrint");
  const corvant::ShellRun asked = RunCli(dir, {"sort", "--yes", list.string()});
  EXPECT_EQ(asked.status, 1);
  EXPECT_NE(asked.err.find("corvant-cli: information: " + plea), std::string::npos) << asked.err;
  EXPECT_FALSE(fs::exists(dir / "CVPrint"));
}

// verify reads and checks every list without sorting: the counts on standard output, nothing
// written; a list it cannot read ends it with the reader's message.
TEST(VerifyCommand, TellsPiecesReadAndRejectedAndWritesNothing) {
  const fs::path dir = ProgramDir("verify", fs::path());
  const fs::path a = dir / "a.txt";
  const fs::path b = dir / "b.txt";
  std::ofstream(a, std::ios::binary) << "P1\t78701\tTX\r\nP2\t00001\tTX\r\n";
  std::ofstream(b, std::ios::binary) << "P3\t78702\tTX\r\nP4\t78703\tTX\r\nP5\tX\tTX\r\n";
  const corvant::ShellRun run = RunCli(dir, {"verify", a.string(), b.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Pieces read: 5\nPieces rejected: 2\n");
  EXPECT_FALSE(fs::exists(dir / "CVPrint"));
  EXPECT_FALSE(fs::exists(dir / "CVSort1.txt"));

  const corvant::ShellRun missing =
      RunCli(dir, {"verify", a.string(), (dir / "none.txt").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

}  // namespace
