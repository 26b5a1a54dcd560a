// corvant-cli given lists and program directories that are broken: it must say so in the
// program's own words, end with status 1, and leave every file it did not finish as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOldResult = "an earlier sort result\r\n";

struct CliRun {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out, err;
};

// Runs corvant-cli with args. beforeExec runs in the child just before the program starts (it
// keeps its process id across exec, which lets a test put something in the way of the files
// the program names after its own id). asNobody drops root first.
CliRun RunCli(const std::vector<std::string>& args, const std::function<void()>& beforeExec = {},
              bool asNobody = false) {
  char outName[] = "/tmp/corvant-cli-out-XXXXXX";
  char errName[] = "/tmp/corvant-cli-err-XXXXXX";
  int outFd = ::mkstemp(outName), errFd = ::mkstemp(errName);
  CliRun run;
  if (outFd < 0 || errFd < 0) return run;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    if (asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(126);
    if (beforeExec) beforeExec();
    std::vector<char*> argv{const_cast<char*>(CORVANT_CLI)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(CORVANT_CLI, argv.data());
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ::close(outFd);
  ::close(errFd);
  run.out = ReadWholeFile(outName);
  run.err = ReadWholeFile(errName);
  ::unlink(outName);
  ::unlink(errName);
  return run;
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

  CliRun Sort(const std::string& list, const std::function<void()>& beforeExec = {},
              bool asNobody = false) {
    return RunCli({"--dir", dir_, "sort", "--yes", list}, beforeExec, asNobody);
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
  const std::string cannotRead = "error: Corvant cannot read this kind of file.\n";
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
       "information: You have tried to load more than 16,000 zip codes, exceeding the limit of "
       "the program.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = Write("list.txt", c.bytes());
    const auto before = Files();
    CliRun run = Sort(list);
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
  CliRun run = RunCli({"--dir", dir_, "sort", "--yes", first, second});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("information: You have tried to load more than 16,000 zip codes"),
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
       "error: Corvant could not read lists as an Ascii file.\n", false},
      {"no read permission", locked, "error: Corvant could not read locked.txt as an Ascii file.\n",
       ::geteuid() == 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Files();
    CliRun run = Sort(c.path, {}, c.asNobody);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    ExpectNothingWritten(before);
  }
}

TEST_F(BadInputCliTest, ResultThatCannotBeWrittenLeavesTheOldOne) {
  // A directory stands where the new result is written before it replaces the old one.
  std::string good;
  for (int i = 0; i < 300; ++i) good += "JOHN SMITH\tAUSTIN\tTX\t78701\r\n";
  const std::string list = Write("good.txt", good);
  const std::string dir = dir_;
  CliRun run = Sort(list, [dir] {
    const std::string blocker = JoinPath(dir, "CVPrint.tmp" + std::to_string(::getpid()));
    ::mkdir(blocker.c_str(), 0755);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("CVPrint"), std::string::npos) << "the message names the file";
  EXPECT_EQ(ReadWholeFile(JoinPath(dir_, "CVPrint")), kOldResult);
  EXPECT_FALSE(FileExists(JoinPath(dir_, "CVSort1.txt"))) << "a failed sort writes no keys";
}

}  // namespace
}  // namespace corvant
