#include "app/command_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "common/testing/scripted_ui.h"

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

}  // namespace
}  // namespace corvant
