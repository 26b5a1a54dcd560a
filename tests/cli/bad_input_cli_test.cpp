// corvant-cli given lists and program directories that are broken: it must say so in the
// program's own words, end with status 1, and leave every file it did not finish as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "shell_run.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOldResult = "an earlier sort result\r\n";

// Runs corvant-cli with args, first as the unprivileged user "nobody" when asNobody (root
// reads every file whatever its permissions). before is a shell command run just before the
// program starts in the same process, which keeps its id ("$$"): it lets a test put something in
// the way of the files the program names after its own id.
ShellRun Cli(const std::vector<std::string>& args, const std::string& before = "",
             bool asNobody = false) {
  const std::string start =
      asNobody ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups " : "exec ";
  return Shell((before.empty() ? "" : before + " && ") + start + CliCommand(args));
}

// A program directory of its own: the shipped tables, the sort key file switched on, and the
// result of an earlier sort that a failed command must leave alone.
class BadInputCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Open to an unprivileged run too.
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    CopyShippedTables(CORVANT_SOURCE_DIR, dir_);
    WriteFileAtomic(JoinPath(dir_, "tables/prefs.dat"), "\r\nf\r\nf\r\nt\r\nt\r\nt\r\n1\r\n");
    WriteFileAtomic(JoinPath(dir_, "CVPrint"), kOldResult);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = JoinPath(dir_, name);
    WriteFileAtomic(path, bytes);
    return path;
  }

  // The names in the program directory, apart from its tables.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename() != "tables") names.push_back(e.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ShellRun Sort(const std::string& list, const std::string& before = "", bool asNobody = false) {
    return Cli({"--dir", dir_, "sort", "--yes", list}, before, asNobody);
  }

  // Nothing was sorted: the earlier result is whole and no other file appeared.
  void ExpectNothingWritten(const std::vector<std::string>& before) {
    EXPECT_EQ(ReadWholeFile(JoinPath(dir_, "CVPrint")), kOldResult);
    EXPECT_EQ(Files(), before);
  }

  TempDir temp_;
  const std::string dir_ = temp_.Path();
};

TEST_F(BadInputCliTest, RefusedListsEndTheSortWithTheirMessage) {
  struct Case {
    const char* name;
    std::function<std::string()> bytes;
    std::string message;
    int status = 1;  // every refused list fails the command, whatever kind its message is
  };
  const std::string cannotRead = "corvant-cli: Corvant cannot read this kind of file.\n";
  const Case cases[] = {
      {"empty file", [] { return std::string(); }, cannotRead},
      {"NUL bytes", [] { return std::string(4096, '\0'); }, cannotRead},
      {"binary file",
       [] {
         std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
         for (int i = 0; i < 2000; ++i) png += static_cast<char>((i * 37 + 11) % 256);
         return png;
       },
       cannotRead},
      {"10 MB in one line", [] { return RepeatToSize("SMITH,78701,", 10 * 1024 * 1024); },
       cannotRead},
      {"only CRs", [] { return std::string(5000, '\r'); }, cannotRead},
      {"tab in the first line, none in the second",
       [] { return std::string("JOHN SMITH\t78701\r\nMARY LOPEZ 75201\r\n"); }, cannotRead},
      {"16,001 records",
       [] {
         std::string out;
         for (int i = 0; i < 16001; ++i) out += "JOHN SMITH\tAUSTIN\tTX\t78701\r\n";
         return out;
       },
       "corvant-cli: information: You have tried to load more than 16,000 zip codes, exceeding the "
       "limit of the program.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = Write("list.txt", c.bytes());
    const auto before = Files();
    ShellRun run = Sort(list);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    ExpectNothingWritten(before);
  }
}

TEST_F(BadInputCliTest, AListRefusedAfterAGoodOneStillFailsTheCommand) {
  // The reader keeps the first list and refuses the second with an information message; a
  // sort of the first list alone would not be what was asked for.
  std::string good, tooMany;
  for (int i = 0; i < 300; ++i) good += "JOHN SMITH\tAUSTIN\tTX\t78701\r\n";
  for (int i = 0; i < 15800; ++i) tooMany += "MARY LOPEZ\tAUSTIN\tTX\t78702\r\n";
  const std::string first = Write("first.txt", good);
  const std::string second = Write("second.txt", tooMany);
  const auto before = Files();
  ShellRun run = Cli({"--dir", dir_, "sort", "--yes", first, second});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.err.find("corvant-cli: information: You have tried to load more than 16,000 zip codes"),
      std::string::npos)
      << run.err;
  ExpectNothingWritten(before);
}

TEST_F(BadInputCliTest, ListsThatCannotBeOpenedAreNamed) {
  fs::create_directory(JoinPath(dir_, "lists"));
  const std::string locked = Write("locked.txt", "JOHN SMITH\t78701\r\n");
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  struct Case {
    const char* name;
    std::string path;
    std::string message;
    bool asNobody;  // root reads every file whatever its permissions
  };
  const Case cases[] = {
      {"a directory", JoinPath(dir_, "lists"),
       "corvant-cli: Corvant could not read lists as an Ascii file.\n", false},
      // No file name after the last "/": the path is named as it was given.
      {"a directory named with a trailing slash", JoinPath(dir_, "lists/"),
       "corvant-cli: Corvant could not read " + JoinPath(dir_, "lists/") + " as an Ascii file.\n",
       false},
      {"no read permission", locked,
       "corvant-cli: Corvant could not read locked.txt as an Ascii file.\n", ::geteuid() == 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Files();
    ShellRun run = Sort(c.path, {}, c.asNobody);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    ExpectNothingWritten(before);
  }
}

// The sort is done but its result cannot be kept: the old result stays, the user is warned that
// reprint and labels are lost for this sort, and the sort key files are still written.
TEST_F(BadInputCliTest, ResultThatCannotBeWrittenLeavesTheOldOne) {
  // A directory stands where the new result is written before it replaces the old one.
  std::string good;
  for (int i = 0; i < 300; ++i) good += "JOHN SMITH\tAUSTIN\tTX\t78701\r\n";
  const std::string list = Write("good.txt", good);
  ShellRun run = Sort(list, "mkdir " + Quote(JoinPath(dir_, "CVPrint.tmp")) + "$$");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("corvant-cli: warning: The sort result could not be saved"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("CVPrint"), std::string::npos) << "the message names the file";
  EXPECT_NE(run.err.find("will not be available for this sort."), std::string::npos) << run.err;
  EXPECT_EQ(ReadWholeFile(JoinPath(dir_, "CVPrint")), kOldResult);
  EXPECT_TRUE(FileExists(JoinPath(dir_, "CVSort1.txt"))) << "the sort key files still follow";
}

}  // namespace
}  // namespace corvant
