// Lists no person should give the program, and lists that break its limits: each one is told in
// the program's own words, and the pieces of the lists loaded before it stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "input/list_reader.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotRead = "Corvant cannot read this kind of file.";

// A directory of its own for each test, removed afterwards.
class BadListFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }

  // A new empty directory and a freshly loaded state: one per case of a table.
  void Fresh() {
    dirs_.push_back(std::make_unique<TempDir>());
    dir_ = dirs_.back()->Path();
    state_.dataDir = std::string(CORVANT_BINARY_DIR) + "/tables/";
    ScriptedUi ui;
    ASSERT_TRUE(LoadTablesAndSettings(state_, ui));
    ASSERT_TRUE(ui.messages.empty());
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = JoinPath(dir_, name);
    WriteFileAtomic(path, bytes);
    return path;
  }

  // Loads a list as the next list of the run, answering the file dialog with path.
  std::string Load(const std::string& path, ScriptedUi& ui) {
    ++state_.pieces.currentListNumber;
    ui.openAnswers.push_back(path);
    ui.dialogAnswers.push_back(PressOk());  // the proposed fields are right
    ListInput in{state_.tables, state_.settings, state_.pieces, ui};
    return LoadMailingList(in, "sort");
  }

  // A good list loaded first, so a refusal can be seen to keep the pieces already there.
  void LoadGoodList() {
    ScriptedUi ui;
    std::string path = Write("good.txt",
                             "JOHN SMITH\t12 MAIN ST\tAUSTIN\tTX\t78701\r\n"
                             "MARY LOPEZ\t9 OAK AVE\tDALLAS\tTX\t75201\r\n"
                             "WEI NGUYEN\t3 ELM ST\tSAN FRANCISCO\tCA\t94102\r\n");
    ASSERT_EQ(Load(path, ui), path);
    ASSERT_EQ(state_.pieces.piecesRead, 3);
  }

  std::vector<std::string> DirListing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
  std::vector<std::unique_ptr<TempDir>> dirs_;
  AppState state_{"."};
};

// The store as a comparable value.
struct StoreView {
  std::vector<int> zips;
  std::vector<std::string> cityStates;
  int read, rejected, listNumber;
  std::array<int, kMaxLists + 1> listEnds;
  bool operator==(const StoreView&) const = default;
};
StoreView View(const PieceStore& p) {
  return {p.zips, p.cityStates, p.piecesRead, p.piecesRejected, p.currentListNumber, p.listEnds};
}

std::string ManyRecords(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "JOHN SMITH\tAUSTIN\tTX\t78701\r\n";
  return out;
}

struct RefusedCase {
  const char* name;
  std::function<std::string()> bytes;
  const char* message;
  MsgKind kind;
};

TEST_F(BadListFilesTest, RefusedListsAreToldAndStoreNothing) {
  const RefusedCase cases[] = {
      {"empty file", [] { return std::string(); }, kCannotRead, MsgKind::Error},
      {"NUL bytes", [] { return std::string(4096, '\0'); }, kCannotRead, MsgKind::Error},
      {"binary file",
       [] {
         std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
         for (int i = 0; i < 2000; ++i) png += static_cast<char>((i * 37 + 11) % 256);
         return png;
       },
       kCannotRead, MsgKind::Error},
      {"10 MB in one line", [] { return RepeatToSize("SMITH,78701,", 10 * 1024 * 1024); },
       kCannotRead, MsgKind::Error},
      {"only CRs", [] { return std::string(5000, '\r'); }, kCannotRead, MsgKind::Error},
      {"tab in the first line, none in the second",
       [] { return std::string("JOHN SMITH\t78701\r\nMARY LOPEZ 75201\r\n"); }, kCannotRead,
       MsgKind::Error},
      {"16,001 records with 3 already loaded", [] { return ManyRecords(15998); },
       "You have tried to load more than 16,000 zip codes, exceeding the limit of the program.",
       MsgKind::Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    LoadGoodList();
    const std::string content = c.bytes();
    const std::string path = Write("bad.txt", content);
    const StoreView before = View(state_.pieces);
    const auto listing = DirListing();

    ScriptedUi ui;
    EXPECT_EQ(Load(path, ui), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].kind, c.kind);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
    EXPECT_FALSE(ui.busy) << "the arrow cursor is back";
    EXPECT_EQ(View(state_.pieces), before) << "the pieces of the first list stay, nothing added";
    EXPECT_EQ(DirListing(), listing) << "reading writes nothing";
    EXPECT_EQ(ReadWholeFile(path), content) << "the list itself is left alone";
  }
}

TEST_F(BadListFilesTest, SixteenThousandRecordsInAllAreTaken) {
  LoadGoodList();
  ScriptedUi ui;
  const std::string path = Write("full.txt", ManyRecords(15997));
  EXPECT_EQ(Load(path, ui), path);
  EXPECT_EQ(state_.pieces.piecesRead, kMaxPieces);
  EXPECT_EQ(state_.pieces.Count(), kMaxPieces);
  EXPECT_EQ(state_.pieces.listEnds[2], kMaxPieces);
}

TEST_F(BadListFilesTest, UnclosedQuoteEndsWithItsLine) {
  // The quoted city never closes; it runs to the end of its own line and no further, so every
  // line is still one piece with its own zip and city.
  ScriptedUi ui;
  const std::string path = Write("unclosed.txt",
                                 "JOHN SMITH,78701,\"AUSTIN\r\n"
                                 "MARY LOPEZ,75201,\"DALLAS\r\n"
                                 "WEI NGUYEN,10001,\"NEW YORK\r\n");
  ASSERT_EQ(Load(path, ui), path);
  EXPECT_EQ(state_.pieces.zips, (std::vector<int>{0, 78701, 75201, 10001}));
  EXPECT_EQ(state_.pieces.piecesRejected, 0);
}

TEST_F(BadListFilesTest, ListThatCannotBeOpenedIsTold) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& dir)> make;  // returns the path to load
  };
  const Case cases[] = {
      {"a directory",
       [](const std::string& dir) {
         std::string p = JoinPath(dir, "lists");
         fs::create_directory(p);
         return p;
       }},
      {"a missing file", [](const std::string& dir) { return JoinPath(dir, "gone.txt"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    LoadGoodList();
    const std::string path = c.make(dir_);
    const StoreView before = View(state_.pieces);
    ScriptedUi ui;
    EXPECT_EQ(Load(path, ui), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Corvant could not read " + FileNameOf(path) + " as an Ascii file.");
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(View(state_.pieces), before);
  }
}

// Runs body as the unprivileged user "nobody" in a child process (root reads every file, so a
// missing read permission only shows without root). Fails the test when the body failed.
void RunWithoutRoot(const std::function<void()>& body) {
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
    body();
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed in the unprivileged child";
}

TEST_F(BadListFilesTest, ListWithoutReadPermissionIsTold) {
  LoadGoodList();
  const std::string path = Write("locked.txt", "JOHN SMITH\t78701\r\nMARY LOPEZ\t75201\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  auto check = [&] {
    const StoreView before = View(state_.pieces);
    ScriptedUi ui;
    EXPECT_EQ(Load(path, ui), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Corvant could not read locked.txt as an Ascii file.");
    EXPECT_EQ(View(state_.pieces), before);
  };
  if (::geteuid() == 0) {
    RunWithoutRoot(check);
  } else {
    check();
  }
}

}  // namespace
}  // namespace corvant
