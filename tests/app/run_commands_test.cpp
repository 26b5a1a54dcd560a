// The Sort menu's commands as the menu runs them: the too-small question, the report after the
// sort, the sort key files, the file dialogs' options, and the run reset after every command.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/commands.h"
#include "app/load_another_dialog.h"
#include "app/load_tables.h"
#include "app/sort_lists.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

struct RunCommandsTest : ::testing::Test {
  RunCommandsTest() {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    EXPECT_TRUE(LoadTablesAndSettings(state, ui));
    state.settings.mailType = {"", "0", "0", "0", "0", "0", "151", "200"};
    state.settings.prefs = {"", "f", "f", "t", "t", "t", "0"};
  }

  // A tab-delimited list of n pieces, the first `bad` of them with a zip of no 3-digit area.
  std::string List(const std::string& name, int n, int bad = 0) {
    const std::string path = JoinPath(dir.Path(), name);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < n; ++i) out << "P" << i << "\t" << (i < bad ? "00001" : "78701") << "\tTX\r\n";
    return path;
  }
  bool Written(const std::string& name) const { return FileExists(JoinPath(dir.Path(), name)); }

  bool Run(CommandFn command) { return RunMenuCommand(state, ui, MenuCommand{"Item", command}); }

  // Idle again: tables at their placeholder, picture hidden, arrow cursor, menu enabled.
  void ExpectIdle() {
    EXPECT_EQ(state.pieces.zips.size(), 1u);
    EXPECT_EQ(state.pieces.cityStates, std::vector<std::string>{"0"});
    EXPECT_EQ(state.sort.nextOutput, 1);
    EXPECT_EQ(state.sort.outputs.size(), 1u);
    for (ProgressPart part : {ProgressPart::Image1, ProgressPart::Stckr, ProgressPart::TopLabel,
                              ProgressPart::BottomLabel, ProgressPart::Image2}) {
      EXPECT_FALSE(ui.progress.IsVisible(part)) << static_cast<int>(part);
    }
    EXPECT_FALSE(ui.busy);
    EXPECT_TRUE(ui.commandsEnabled);
  }

  TempDir dir;
  AppState state{dir.Path()};
  ScriptedUi ui;
};

// The question by good pieces and piece weight; OK sorts, prints the report and writes the key
// file; Cancel ends the command with nothing printed or written.
TEST_F(RunCommandsTest, SortOneListAsksTheTooSmallQuestion) {
  struct Case {
    int pieces, bad;
    const char* weight;  // "" for no piece weight
    bool asked;
    MsgResult answer;
  };
  const Case cases[] = {
      {199, 0, "", true, MsgResult::Ok},      {200, 0, "", false, MsgResult::Ok},
      {201, 2, "", true, MsgResult::Ok},      {150, 0, "5.3", true, MsgResult::Ok},
      {150, 0, "5.4", false, MsgResult::Ok},  {199, 0, "", true, MsgResult::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pieces) + " " + c.weight);
    ui = ScriptedUi();
    ui.answerDialogs = PressOk();
    ui.openAnswers = {List("list.txt", c.pieces, c.bad)};
    ui.messageAnswers = {c.answer};
    std::remove(JoinPath(dir.Path(), "CVPrint").c_str());
    std::remove(JoinPath(dir.Path(), "CVSort1.txt").c_str());
    state.settings.mailType[4] = *c.weight ? "1" : "0";
    state.settings.mailType[5] = *c.weight ? c.weight : "0";

    EXPECT_TRUE(Run(SortOneFileClick));
    const bool sorted = !c.asked || c.answer == MsgResult::Ok;
    ASSERT_EQ(ui.messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(ui.messages[0],
                (ShownMessage{MsgKind::Information, kTooSmallQuestion, MsgButtons::OkCancel}));
    }
    EXPECT_EQ(ui.printer.Documents(), sorted ? 1 : 0);
    EXPECT_EQ(ui.printDialogs.size(), sorted ? 1u : 0u);
    EXPECT_EQ(Written("CVPrint"), sorted);
    EXPECT_EQ(Written("CVSort1.txt"), sorted);
    EXPECT_EQ(state.pieces.currentListNumber, 1);
    ExpectIdle();
  }
}

// Verify W/O Sorting: the verification report, nothing sorted or written; a cancelled file
// dialog only resets.
TEST_F(RunCommandsTest, VerifyWithoutSortingPrintsTheVerificationReportOnly) {
  ui.answerDialogs = PressOk();
  ui.openAnswers = {List("list.txt", 20, 3), std::nullopt};
  EXPECT_TRUE(Run(VerifyWOSortingClick));
  EXPECT_TRUE(ui.messages.empty());  // no too-small question
  EXPECT_EQ(ui.openDialogs[0].title, "Select File to Verify");
  EXPECT_EQ(ui.printer.Documents(), 1);
  EXPECT_EQ(state.pieces.piecesRead, 20);
  EXPECT_EQ(state.pieces.piecesRejected, 3);
  EXPECT_FALSE(Written("CVPrint"));
  EXPECT_FALSE(Written("CVSort1.txt"));
  ExpectIdle();

  EXPECT_TRUE(Run(VerifyWOSortingClick));
  EXPECT_EQ(ui.printer.Documents(), 1);
  ExpectIdle();
}

// Sort Several Lists: the first file dialog cancelled shows the count 0 with the start button
// off; Load Another opens the file dialog again as list 1. Cancel later drops everything.
TEST_F(RunCommandsTest, SortSeveralListsBetweenTheLists) {
  const std::string list = List("list.txt", 120);
  ui.openAnswers = {std::nullopt, list, list};
  std::vector<std::string> counts;
  std::vector<bool> startEnabled;
  int showing = 0;
  ui.answerDialogs = [&](DialogModel& model) {
    auto* more = dynamic_cast<LoadAnotherDialogModel*>(&model);
    if (more == nullptr) return true;
    counts.push_back(more->CountText());
    startEnabled.push_back(more->StartEnabled());
    EXPECT_EQ(more->StartCaption(), "Start Sorting");
    if (++showing == 3) {
      EXPECT_TRUE(more->ChooseStart());
    }
    return true;
  };
  EXPECT_TRUE(Run(SortSeveralListsClick));
  EXPECT_EQ(counts, (std::vector<std::string>{"You have loaded 0 files.", "You have loaded 1 file.",
                                              "You have loaded 2 files."}));
  EXPECT_EQ(startEnabled, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(ui.printer.Documents(), 1);
  EXPECT_TRUE(Written("CVSort2.txt"));
  EXPECT_EQ(TextList::ReadFile(JoinPath(dir.Path(), "CVPrint"))[0], "2");
  ExpectIdle();

  ui.openAnswers = {list};
  ui.answerDialogs = [](DialogModel& model) {
    return dynamic_cast<LoadAnotherDialogModel*>(&model) == nullptr;  // Cancel
  };
  EXPECT_TRUE(Run(VerifySeveralListsClick));
  EXPECT_EQ(ui.printer.Documents(), 1);  // nothing more printed
  EXPECT_EQ(state.pieces.piecesRead, 0);
  ExpectIdle();
}

// The list and sort key file dialogs get the program's one definition of their options.
TEST_F(RunCommandsTest, FileDialogsGetTheirOptions) {
  state.settings.prefs[5] = "f";  // ask the sort key file's name
  ui.answerDialogs = PressOk();
  ui.openAnswers = {List("list.txt", 250)};
  ui.saveAnswers = {std::nullopt};  // the proposed name is kept
  EXPECT_TRUE(Run(SortOneFileClick));
  ASSERT_EQ(ui.openDialogs.size(), 1u);
  ASSERT_EQ(ui.saveDialogs.size(), 1u);
  const FileDialogOptions open = OpenDlogOptions();
  EXPECT_EQ(ui.openDialogs[0].title, "Select File To Sort");
  EXPECT_EQ(ui.openDialogs[0].filter, open.filter);
  EXPECT_EQ(ui.openDialogs[0].fileName, "*.TXT");
  const FileDialogOptions save = SaveDlogOptions();
  EXPECT_EQ(ui.saveDialogs[0].title, "Select Output File");
  EXPECT_EQ(ui.saveDialogs[0].filter, save.filter);
  EXPECT_EQ(ui.saveDialogs[0].defaultExt, "txt");
  EXPECT_TRUE(ui.saveDialogs[0].overwritePrompt);
  EXPECT_EQ(ui.saveDialogs[0].fileName, JoinPath(dir.Path(), "CVSort1.txt"));
  EXPECT_TRUE(Written("CVSort1.txt"));
}

// A conversion error half-way (a piece weight that is no number) ends the command with its
// message and the run reset; the next sort starts clean.
TEST_F(RunCommandsTest, ConversionErrorMidRunResetsAndTheNextRunIsClean) {
  ui.answerDialogs = PressOk();
  state.settings.mailType[4] = "1";
  state.settings.mailType[5] = "heavy";
  ui.openAnswers = {List("list.txt", 20)};
  EXPECT_FALSE(Run(SortOneFileClick));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
  ExpectIdle();

  state.settings.mailType[4] = "0";
  ui.openAnswers = {List("list.txt", 250)};
  EXPECT_TRUE(Run(SortOneFileClick));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.printer.Documents(), 1);
  ExpectIdle();
}

}  // namespace
}  // namespace corvant
