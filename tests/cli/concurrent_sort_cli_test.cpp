// Two corvant-cli sorts started at once into one program directory: the saved sort result and
// the sort key file always come from the same run.
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/command_frame.h"
#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "mailing_generator.h"
#include "shell_run.h"

namespace corvant {
namespace {

struct RunFiles {
  std::string result, keys;  // CVPrint and CVSort1.txt
  bool operator==(const RunFiles&) const = default;
};

class ConcurrentSortTest : public testing::Test {
 protected:
  ConcurrentSortTest() {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    // The sort key file on, tab-delimited, with its standard name: a sort writes both files.
    dir.Write("tables/prefs.dat", "\r\nf\r\nf\r\nt\r\nt\r\nt\r\n1\r\n");
    // Two lists of the largest size that differ everywhere, so each file tells its run.
    AppState state(dir.Path());
    bench::LoadShippedState(state, bench::kAllCategories[0]);
    dir.Write("a.txt", bench::TabListText(bench::GenerateMailing(
                           state.tables, bench::MailingShape::Dense, kMaxPieces, 1)));
    dir.Write("b.txt", bench::TabListText(bench::GenerateMailing(
                           state.tables, bench::MailingShape::Sparse, kMaxPieces, 2)));
  }

  std::string SortCommand(const std::string& list) const {
    return CliCommand({"--dir", dir.Path(), "sort", "--yes", "--zip", "4", "--city", "2", "--state",
                       "3", dir.File(list)});
  }

  RunFiles Files() const {
    return RunFiles{ReadWholeFile(dir.File("CVPrint")), ReadWholeFile(dir.File("CVSort1.txt"))};
  }

  // The names in the program directory that a writer uses for its temporary files.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.Path().c_str());
    while (const dirent* e = ::readdir(d)) {
      if (TempFileWriter(e->d_name) != 0) names.emplace_back(e->d_name);
    }
    ::closedir(d);
    return names;
  }

  TempDir dir;
};

TEST_F(ConcurrentSortTest, TheSavedResultAndTheKeyFileComeFromOneRun) {
  // Each list alone first: what its run writes.
  ASSERT_EQ(Shell(SortCommand("a.txt") + " 2>&1").status, 0);
  const RunFiles a = Files();
  ASSERT_EQ(Shell(SortCommand("b.txt") + " 2>&1").status, 0);
  const RunFiles b = Files();
  ASSERT_NE(a.result, b.result);
  ASSERT_NE(a.keys, b.keys);

  // Without the lock most rounds mix the files; twenty make a miss unlikely.
  constexpr int kRounds = 20;
  const std::string busy = "error: " + DirBusyMessage(dir.Path()) + "\n";
  int waited = 0, refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Both at once; each one's exit status and standard error in files of their own.
    std::string both;
    for (const char* which : {"a", "b"}) {
      const std::string err = Quote(dir.File(std::string("err") + which));
      both += '(';
      both += SortCommand(std::string(which) + ".txt") + " 2>" + err + "; echo $? >" + err +
              ".status) & ";
    }
    ASSERT_EQ(Shell(both + "wait").status, 0);
    int statuses[2];
    std::string stderrs[2];
    for (int i = 0; i < 2; ++i) {
      const std::string which = i == 0 ? "a" : "b";
      statuses[i] = std::stoi(ReadWholeFile(dir.File("err" + which + ".status")));
      stderrs[i] = ReadWholeFile(dir.File("err" + which));
    }
    // Each run either sorted (quietly) or found the other one working and said so.
    for (int i = 0; i < 2; ++i) {
      if (statuses[i] == 0) {
        EXPECT_EQ(stderrs[i], "") << i;
      } else {
        EXPECT_EQ(statuses[i], 1) << i;
        EXPECT_EQ(stderrs[i], busy) << i;
      }
    }
    ASSERT_TRUE(statuses[0] == 0 || statuses[1] == 0) << "neither run sorted";
    const RunFiles now = Files();
    if (statuses[0] == 0 && statuses[1] == 0) {
      // One waited for the other; the later one's files are there, both of them.
      ++waited;
      EXPECT_TRUE(now == a || now == b) << "the saved result and the key file come from two runs";
    } else {
      ++refused;
      EXPECT_TRUE(now == (statuses[0] == 0 ? a : b)) << "the files are not the sorting run's";
    }
    EXPECT_TRUE(TemporaryFiles().empty());
  }
  EXPECT_EQ(waited + refused, kRounds);
}

}  // namespace
}  // namespace corvant
