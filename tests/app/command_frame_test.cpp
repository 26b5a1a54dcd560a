#include "app/command_frame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "common/convert.h"
#include "common/dir_lock.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

// A state in the middle of a run: pieces stored, tables filled, the picture up.
void FillRun(AppState& state, ScriptedUi& ui) {
  state.pieces.zips = {0, 12345, -99};
  state.pieces.cityStates = {"0", "AUSTIN TX", "X"};
  state.pieces.piecesRead = 2;
  state.pieces.piecesRejected = 1;
  state.pieces.currentListNumber = 1;
  state.pieces.listEnds[1] = 2;
  state.sort.zipRows.push_back(ZipRow{12345, 1, 1});
  state.sort.outputs.push_back(Receptacle{1, "AUSTIN TX 787", "None", "5-Digit"});
  state.sort.mailCode = MailCode::kRal;
  state.sort.nextOutput = 2;
  ShowDocumentJob(ui, "Reading", "list.txt");
  ShowPassLetter(ui.progress, "D", kRed);
  DrawProgressSteps(ui, 5);
}

struct FrameCase {
  const char* name;
  std::function<void()> failure;  // what the command does after checking the frame
  bool completes;
  std::string message;  // the error message shown, empty for none
};

TEST(CommandFrameTest, EveryWayACommandEndsLeavesTheProgramIdleAndUsable) {
  const FrameCase cases[] = {
      {"normal end", [] {}, true, ""},
      {"conversion", [] { StrToInt("12x"); }, false, "'12x' is not a valid number."},
      {"file", [] { ReadWholeFile("/nonexistent/dir/tdchrt.dat"); }, false,
       "The file /nonexistent/dir/tdchrt.dat could not be used (No such file or directory)."},
      {"list line", [] { std::vector<int>{}.at(3); }, false, "List index out of bounds."},
      {"other", [] { throw std::runtime_error("disk on fire"); }, false, "disk on fire"},
      {"not an exception", [] { throw 42; }, false, "The command stopped on an unexpected error."},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppState state("/prog");
    ScriptedUi ui;
    FillRun(state, ui);
    bool ran = false;
    const bool completed = RunCommand(state, ui, [&] {
      ran = true;
      EXPECT_FALSE(ui.commandsEnabled);
      EXPECT_TRUE(ui.busy);
      c.failure();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(completed, c.completes);
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty());
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0], (ShownMessage{MsgKind::Error, c.message, MsgButtons::Ok}));
    }
    EXPECT_TRUE(ui.commandsEnabled);
    EXPECT_FALSE(ui.busy);
    EXPECT_FALSE(state.commandRunning);
    // Work tables back to their placeholder line; the run's counters stay for the next run.
    EXPECT_EQ(state.pieces.zips, std::vector<int>{0});
    EXPECT_EQ(state.pieces.cityStates, std::vector<std::string>{"0"});
    EXPECT_EQ(state.sort, SortTables{});
    EXPECT_EQ(state.pieces.piecesRead, 2);
    EXPECT_EQ(state.pieces.piecesRejected, 1);
    EXPECT_EQ(state.pieces.currentListNumber, 1);
    EXPECT_EQ(state.pieces.listEnds[1], 2);
    for (bool visible : ui.progress.visible) EXPECT_FALSE(visible);
  }
}

TEST(CommandFrameTest, TheErrorMessageComesWithTheArrowCursor) {
  AppState state("/prog");
  struct BusyAtMessage : ScriptedUi {
    std::vector<bool> busyWhenShown;
    MsgResult Message(MsgKind k, const std::string& t, MsgButtons b) override {
      busyWhenShown.push_back(busy);
      return ScriptedUi::Message(k, t, b);
    }
  } ui;
  RunCommand(state, ui, [] { StrToFloat("1.2.3"); });
  EXPECT_EQ(ui.busyWhenShown, std::vector<bool>{false});
}

TEST(CommandFrameTest, NoSecondCommandStartsWhileOneRuns) {
  AppState state("/prog");
  ScriptedUi ui;
  bool innerRan = false, innerResult = true;
  RunCommand(state, ui, [&] {
    innerResult = RunCommand(state, ui, [&] { innerRan = true; });
    // The refused command leaves the running one's frame alone.
    EXPECT_FALSE(ui.commandsEnabled);
    EXPECT_TRUE(state.commandRunning);
  });
  EXPECT_FALSE(innerRan);
  EXPECT_FALSE(innerResult);
  EXPECT_TRUE(ui.commandsEnabled);
  // And once it is over, the next one runs.
  EXPECT_TRUE(RunCommand(state, ui, [&] { innerRan = true; }));
  EXPECT_TRUE(innerRan);
}

// Another process that takes the lock of dir and holds it until Release.
class OtherHolder {
 public:
  explicit OtherHolder(const std::string& dir) {
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(up[0]);
      ::close(down[1]);
      char held = 'n';
      {
        DirLock lock(dir, std::chrono::milliseconds(0));
        if (lock.Held()) held = 'y';
        (void)!::write(up[1], &held, 1);
        char c;
        while (::read(down[0], &c, 1) > 0) {
        }
      }
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    release_ = down[1];
    char held = 'n';
    (void)!::read(up[0], &held, 1);
    ::close(up[0]);
    held_ = held == 'y';
  }
  ~OtherHolder() { Release(); }
  bool Held() const { return held_; }
  void Release() {
    if (pid_ <= 0) return;
    ::close(release_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool held_ = false;
};

// Whether another process could take the lock of dir at once, as a second program would.
bool FreeForOthers(const std::string& dir) {
  OtherHolder other(dir);
  return other.Held();
}

TEST(CommandFrameLockTest, ASecondProgramWaitsThenIsRefusedWithoutRunning) {
  TempDir dir;
  OtherHolder other(dir.Path());
  ASSERT_TRUE(other.Held());
  AppState state(dir.Path());
  ScriptedUi ui;
  FillRun(state, ui);
  bool ran = false;
  EXPECT_FALSE(RunCommand(state, ui, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  // It waited, letting the windows repaint, before it gave up.
  EXPECT_GT(ui.processEventsCalls, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0],
            (ShownMessage{MsgKind::Error, DirBusyMessage(dir.Path()), MsgButtons::Ok}));
  EXPECT_NE(ui.messages[0].text.find(dir.Path()), std::string::npos);
  EXPECT_TRUE(ui.commandsEnabled);
  EXPECT_FALSE(ui.busy);
  EXPECT_FALSE(state.commandRunning);

  // Once the other program is done, the command runs; a command that touches no file of the
  // folder never waits for it.
  ScriptedUi helpUi;
  EXPECT_TRUE(RunCommand(
      state, helpUi, [&] { ran = true; }, DirAccess::None));
  EXPECT_TRUE(ran);
  EXPECT_EQ(helpUi.processEventsCalls, 0);
  EXPECT_TRUE(helpUi.messages.empty());
  other.Release();
  ran = false;
  EXPECT_TRUE(RunCommand(state, ui, [&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST(CommandFrameLockTest, TheLockIsHeldWhileTheCommandRunsAndReleasedHoweverItEnds) {
  TempDir dir;
  const std::function<void()> endings[] = {
      [] {},
      [] { throw FileError("CVPrint", "No space left on device"); },
      [] { throw 42; },
  };
  for (const auto& ending : endings) {
    AppState state(dir.Path());
    ScriptedUi ui;
    bool heldInside = false;
    RunCommand(state, ui, [&] {
      heldInside = !FreeForOthers(dir.Path());
      ending();
    });
    EXPECT_TRUE(heldInside);
    EXPECT_TRUE(FreeForOthers(dir.Path()));
    // The lock file goes with the lock: the folder is as it was.
    EXPECT_FALSE(FileExists(dir.File(kDirLockFile)));
  }
  // A command that needs no lock leaves the folder free for others.
  AppState state(dir.Path());
  ScriptedUi ui;
  bool freeInside = false;
  RunCommand(
      state, ui, [&] { freeInside = FreeForOthers(dir.Path()); }, DirAccess::None);
  EXPECT_TRUE(freeInside);
}

TEST(CommandFrameLockTest, AFolderWithoutRoomForTheLockFileStillServesItsReaders) {
  // A folder that does not exist, and one that may not be written (where the user can make that
  // so: the superuser writes everywhere).
  TempDir dir;
  const std::string readOnly = dir.File("read-only");
  ASSERT_EQ(::mkdir(readOnly.c_str(), 0555), 0);
  for (const std::string& folder : {dir.File("missing"), readOnly}) {
    SCOPED_TRACE(folder);
    if (folder == readOnly && ::access(readOnly.c_str(), W_OK) == 0) continue;
    AppState state(folder);
    ScriptedUi ui;
    bool ran = false;
    EXPECT_TRUE(RunCommand(state, ui, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(FileExists(JoinPath(folder, kDirLockFile)));
  }
}

}  // namespace
}  // namespace corvant
