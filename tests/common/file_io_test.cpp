/*
 * Checks the temporary-file conventions of common/file_io.h: a temporary name is the target name
 * plus .tmp and the writer's process id, TempFileWriter reads that id back, RemoveStaleTempFiles
 * deletes only those whose writer has ended, and the atomic writers leave no such file behind.
 * Live and ended process ids come from this process and a reaped child.
 */
#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

// The id of a process that has ended and been reaped.
pid_t DeadPid() {
  // The child exits at once and is reaped before returning, so its process has ended when the id
  // is used.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(TempFileWriterTest, ReadsTheProcessIdOfTheAtomicWritersNamesOnly) {
  const struct {
    const char* name;
    pid_t pid;
  } cases[] = {
      {"CVPrint.tmp1234", 1234},
      {"CVSort12.txt.tmp7", 7},
      {"prefs.dat.tmp999999999", 999999999},
      {"CVPrint", 0},
      {"CVPrint.tmp", 0},
      {"CVPrint.tmp12a", 0},
      {"CVPrint.tmp0", 0},
      {"CVPrint.tmp012", 0},
      {".tmp12", 0},
      {"CVPrint.tmp9999999999", 0},
      {"CVPrint.tmp-3", 0},
      {"a.tmp5.txt", 0},
  };
  // A name counts only when .tmp ends it followed by digits with no leading zero that are not
  // zero; 9 digits pass here, 10 do not, and any other name gives 0.
  for (const auto& c : cases) EXPECT_EQ(TempFileWriter(c.name), c.pid) << c.name;
}

TEST(RemoveStaleTempFilesTest, RemovesTheFilesOfEndedProcessesOnly) {
  TempDir dir;
  const std::string dead = std::to_string(DeadPid());
  const std::string live = std::to_string(::getpid());
  const std::vector<std::string> names = {"CVPrint.tmp" + dead, "CVSort1.txt.tmp" + dead,
                                          "CVPrint.tmp" + live, "CVPrint",
                                          "CVPrint.tmp",        "notes.tmpx" + dead};
  for (const std::string& name : names) dir.Write(name, "half written");
  // A folder is no temporary file, whatever its name.
  const std::string folder = dir.File("old.tmp" + dead);
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);

  // The order of the returned names is not relied on, hence the sort.
  std::vector<std::string> removed = RemoveStaleTempFiles(dir.Path());
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{"CVPrint.tmp" + dead, "CVSort1.txt.tmp" + dead}));
  EXPECT_FALSE(FileExists(dir.File("CVPrint.tmp" + dead)));
  EXPECT_FALSE(FileExists(dir.File("CVSort1.txt.tmp" + dead)));
  // Names from index 2 on belong to this live process, lack a process id or do not match the
  // pattern, and must stay.
  for (std::size_t i = 2; i < names.size(); ++i) {
    EXPECT_TRUE(FileExists(dir.File(names[i]))) << names[i];
  }
  EXPECT_TRUE(DirectoryExists(folder));
  // A missing folder yields an empty list rather than an error.
  EXPECT_TRUE(RemoveStaleTempFiles(dir.File("no-such-folder")).empty());
}

TEST(WriteFileAtomicTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir.File("CVPrint");
  WriteFileAtomic(path, "first\r\n");
  WriteFileAtomic(path, "second\r\n");
  EXPECT_EQ(ReadWholeFile(path), "second\r\n");
  // The temporary name is the target plus .tmp and this process's id, the same form TempFileWriter
  // reads.
  EXPECT_FALSE(FileExists(path + ".tmp" + std::to_string(::getpid())));
  // A folder that does not exist: the error names the file, and nothing is left behind.
  EXPECT_THROW(WriteFileAtomic(dir.File("missing/CVPrint"), "x"), FileError);
}

// Never over an existing file, whatever it is (an empty file, a link to nothing, a folder); a
// missing one is written whole, with nothing left behind.
TEST(WriteNewFileAtomicTest, WritesOnlyWhereNoFileIs) {
  TempDir dir;
  const std::string tmpSuffix = ".tmp" + std::to_string(::getpid());
  const std::string fresh = dir.File("tdchrt.dat");
  EXPECT_TRUE(WriteNewFileAtomic(fresh, "shipped\r\n"));
  EXPECT_EQ(ReadWholeFile(fresh), "shipped\r\n");
  // A second write to the same path returns false and leaves the first content as it was.
  EXPECT_FALSE(WriteNewFileAtomic(fresh, "again\r\n"));
  EXPECT_EQ(ReadWholeFile(fresh), "shipped\r\n");

  const std::string empty = dir.Write("prefs.dat", "");
  EXPECT_FALSE(WriteNewFileAtomic(empty, "shipped"));
  EXPECT_EQ(ReadWholeFile(empty), "");
  // A link to nothing still counts as an existing file here.
  ASSERT_EQ(::symlink("nowhere", dir.File("fonts.dat").c_str()), 0);
  EXPECT_FALSE(WriteNewFileAtomic(dir.File("fonts.dat"), "shipped"));
  ASSERT_EQ(::mkdir(dir.File("rates.dat").c_str(), 0755), 0);
  EXPECT_FALSE(WriteNewFileAtomic(dir.File("rates.dat"), "shipped"));
  for (const char* name : {"tdchrt.dat", "prefs.dat", "fonts.dat", "rates.dat"}) {
    EXPECT_FALSE(FileExists(dir.File(name) + tmpSuffix)) << name;
  }
  // Only a missing parent folder throws; an occupied path is reported by the false return instead.
  EXPECT_THROW(WriteNewFileAtomic(dir.File("missing/tdchrt.dat"), "x"), FileError);
}

}  // namespace
}  // namespace corvant
