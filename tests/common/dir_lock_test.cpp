#include "common/dir_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

using std::chrono::milliseconds;

TEST(DirLockTest, OneHolderAtATimeAndTheFolderLeftAsItWas) {
  TempDir dir;
  {
    DirLock first(dir.Path(), milliseconds(0));
    ASSERT_TRUE(first.Held());
    EXPECT_TRUE(FileExists(dir.File(kDirLockFile)));
    // A second holder, even in the same process, tries again while its time lasts, then gives
    // up.
    int tries = 0;
    DirLock second(
        dir.Path(), milliseconds(300), [&] { ++tries; }, milliseconds(10));
    EXPECT_EQ(second.GetState(), DirLock::State::Busy);
    EXPECT_GE(tries, 1);
  }
  EXPECT_FALSE(FileExists(dir.File(kDirLockFile)));
  // A lock file left by a killed holder locks nothing.
  dir.Write(kDirLockFile, "");
  {
    DirLock again(dir.Path(), milliseconds(0));
    EXPECT_TRUE(again.Held());
  }
  EXPECT_FALSE(FileExists(dir.File(kDirLockFile)));
  EXPECT_EQ(DirLock(dir.File("missing"), milliseconds(0)).GetState(), DirLock::State::Unlockable);
}

// A waiter that gets the lock of a file its holder removed in letting go must not count it:
// a newcomer would lock a new file by that name at the same time.
TEST(DirLockTest, AWaiterTakesTheLockOfTheFileThatIsThereNow) {
  TempDir dir;
  int go[2], waiting[2], report[2], release[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(waiting), 0);
  ASSERT_EQ(::pipe(report), 0);
  ASSERT_EQ(::pipe(release), 0);
  // The waiter is another process, forked before the first lock so that it shares none of it.
  const pid_t waiter = ::fork();
  if (waiter == 0) {
    char c;
    (void)!::read(go[0], &c, 1);
    {
      bool told = false;
      DirLock lock(dir.Path(), milliseconds(10000), [&] {
        if (!told) (void)!::write(waiting[1], "w", 1);
        told = true;
      });
      const char held = lock.Held() ? 'y' : 'n';
      (void)!::write(report[1], &held, 1);
      (void)!::read(release[0], &c, 1);
    }
    ::_exit(0);
  }
  std::optional<DirLock> first;
  first.emplace(dir.Path(), milliseconds(0));
  ASSERT_TRUE(first->Held());
  (void)!::write(go[1], "g", 1);
  char c = 0;
  ASSERT_EQ(::read(waiting[0], &c, 1), 1);  // the waiter has the old file open and polls
  first.reset();
  ASSERT_EQ(::read(report[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  // The waiter holds the file that is there now: a newcomer finds it busy.
  EXPECT_TRUE(FileExists(dir.File(kDirLockFile)));
  EXPECT_EQ(DirLock(dir.Path(), milliseconds(0)).GetState(), DirLock::State::Busy);
  (void)!::write(release[1], "r", 1);
  ::waitpid(waiter, nullptr, 0);
  EXPECT_FALSE(FileExists(dir.File(kDirLockFile)));
}

// What a process that may not write folder gets from the lock there: the superuser, who writes
// everywhere, tries as the user nobody.
DirLock::State StateOfReader(const std::string& folder) {
  const pid_t reader = ::fork();
  if (reader == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
    if (::access(folder.c_str(), W_OK) == 0) ::_exit(8);
    DirLock lock(folder, milliseconds(0));
    ::_exit(static_cast<int>(lock.GetState()));
  }
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  const int code = WEXITSTATUS(status);
  EXPECT_LT(code, 3) << "the reader could write the folder, or could not become nobody";
  return static_cast<DirLock::State>(code);
}

TEST(DirLockTest, AFolderThatMayNotBeWrittenIsUnlockableUnlessItHasALockFile) {
  TempDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  const std::string folder = dir.File("read-only");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  EXPECT_EQ(StateOfReader(folder), DirLock::State::Unlockable);
  // A lock file someone left there serves readers too (flock needs no write access), and stays.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  dir.Write("read-only/" + std::string(kDirLockFile), "");
  ASSERT_EQ(::chmod(dir.File("read-only/" + std::string(kDirLockFile)).c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  EXPECT_EQ(StateOfReader(folder), DirLock::State::Held);
  EXPECT_TRUE(FileExists(JoinPath(folder, kDirLockFile)));
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);  // so the temporary folder can go
}

}  // namespace
}  // namespace corvant
