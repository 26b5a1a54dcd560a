#include "app/sort_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/load_another_dialog.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

TEST(MailingTooSmallTest, GoodPiecesAndWeight) {
  struct Case {
    int read, rejected;
    const char* weightGiven;
    const char* weight;
    bool tooSmall;
  };
  const Case cases[] = {
      {199, 0, "0", "0", true},    {200, 0, "0", "0", false},
      {205, 6, "0", "0", true},    {150, 0, "1", "5.3", true},  // 795 ounces
      {150, 0, "1", "5.4", false},                              // 810 ounces
      {160, 0, "1", "5", false},                                // exactly 50 pounds
      {0, 0, "0", "0", true},      {3, 3, "1", "16", true},     // every piece rejected
  };
  for (const Case& c : cases) {
    PieceStore pieces;
    pieces.piecesRead = c.read;
    pieces.piecesRejected = c.rejected;
    Settings settings;
    settings.mailType = {"", "0", "0", "0", c.weightGiven, c.weight, "376", "500"};
    EXPECT_EQ(MailingTooSmall(pieces, settings), c.tooSmall) << c.read << " " << c.weight;
  }
}

// A program directory with the shipped tables, sort key files on, and small lists. The field
// dialog is confirmed as proposed; "Load Another File?" is answered from `more` ('L': Load
// Another, 'S': the start button, 'C': Cancel) and every showing recorded.
struct SortListsFixture : ::testing::Test {
  SortListsFixture() : dir(Scratch()), state(dir) {
    EXPECT_TRUE(LoadTablesAndSettings(state, ui));
    state.settings.mailType = {"", "0", "0", "0", "0", "0", "151", "200"};
    state.settings.prefs = {"", "f", "f", "t", "t", "t", "0"};
    ui.answerDialogs = [this](DialogModel& model) {
      auto* dialog = dynamic_cast<LoadAnotherDialogModel*>(&model);
      if (dialog == nullptr) return true;
      shown.push_back(Shown{dialog->CountText(), dialog->StartCaption(), dialog->StartEnabled()});
      if (more.empty()) {
        ADD_FAILURE() << "\"Load Another File?\" shown once too often";
        return false;
      }
      const char answer = more.front();
      more.erase(0, 1);
      if (answer == 'S') {
        EXPECT_TRUE(dialog->ChooseStart());
      }
      return answer != 'C';
    };
  }

  static std::string Scratch() {
    const fs::path d = fs::path(CORVANT_BINARY_DIR) / "test_scratch" / "app" /
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(d);
    fs::create_directories(d);
    fs::copy(fs::path(CORVANT_BINARY_DIR) / "tables", d / "tables", fs::copy_options::recursive);
    return d.string();
  }

  // A tab-delimited list of n pieces of one zip.
  std::string List(const std::string& name, int n, const std::string& zipAndState = "78701\tTX") {
    const std::string path = JoinPath(dir, name);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < n; ++i) out << "P" << i << "\t" << zipAndState << "\r\n";
    return path;
  }

  bool Written(const std::string& name) const { return FileExists(JoinPath(dir, name)); }
  std::string SavedLine(int n) const { return TextList::ReadFile(JoinPath(dir, "CVPrint"))[n]; }

  RunPlan Several(bool verify = false) {
    RunPlan plan;
    plan.verify = verify;
    plan.severalLists = true;
    plan.report = [this](bool sortReport) {
      reports.push_back(sortReport);
      reportSawResultWithoutKeyFiles = Written("CVPrint") && !Written("CVSort1.txt");
    };
    return plan;
  }

  struct Shown {
    std::string count, caption;
    bool startEnabled;
    bool operator==(const Shown&) const = default;
  };
  std::string dir;
  AppState state;
  ScriptedUi ui;
  std::string more;
  std::vector<Shown> shown;
  std::vector<bool> reports;
  bool reportSawResultWithoutKeyFiles = false;
};

TEST(LoadAnotherDialogModelTest, CountCaptionAndStartButton) {
  struct Case {
    int loaded;
    const char* count;
  };
  for (const Case& c : {Case{0, "You have loaded 0 files."}, Case{1, "You have loaded 1 file."},
                        Case{3, "You have loaded 3 files."}}) {
    LoadAnotherDialogModel dialog(c.loaded, "Start Verifying");
    EXPECT_EQ(dialog.CountText(), c.count);
    EXPECT_EQ(dialog.StartCaption(), "Start Verifying");
    EXPECT_EQ(dialog.FormName(), "TloadmoreDlog");
    EXPECT_EQ(dialog.HelpTopic(), 20);
    // A disabled start button cannot be pressed; nobody to ask and no choice made: Cancel.
    EXPECT_EQ(dialog.ChooseStart(), c.loaded != 0);
    EXPECT_EQ(dialog.StartChosen(), c.loaded != 0);
    EXPECT_EQ(dialog.OkWithoutPerson(), c.loaded != 0);
  }
}

TEST_F(SortListsFixture, SortsSavesReportsAndWritesKeyFiles) {
  ui.openAnswers = {List("a.txt", 150), List("b.txt", 60)};
  more = "LS";
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Sorted);
  EXPECT_EQ(shown, (std::vector<Shown>{{"You have loaded 1 file.", "Start Sorting", true},
                                       {"You have loaded 2 files.", "Start Sorting", true}}));
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_TRUE(reportSawResultWithoutKeyFiles);
  EXPECT_TRUE(Written("CVSort1.txt"));
  EXPECT_TRUE(Written("CVSort2.txt"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(state.sort.placedPieces, 210);
}

// A cancelled file dialog and a refused list load nothing and do not count as lists: the next
// file gets the same number, and the saved result knows only the lists loaded.
TEST_F(SortListsFixture, ListNumberCountsOnlyLoadedLists) {
  ui.openAnswers = {std::nullopt, List("a.txt", 150), List("bad.txt", 0) + ".missing",
                    List("b.txt", 60)};
  more = "LLLS";
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Sorted);
  EXPECT_EQ(shown, (std::vector<Shown>{{"You have loaded 0 files.", "Start Sorting", false},
                                       {"You have loaded 1 file.", "Start Sorting", true},
                                       {"You have loaded 1 file.", "Start Sorting", true},
                                       {"You have loaded 2 files.", "Start Sorting", true}}));
  ASSERT_EQ(ui.messages.size(), 1u);  // the refused list
  EXPECT_EQ(SavedLine(0), "2");
  EXPECT_EQ(state.pieces.listEnds[1], 150);
  EXPECT_EQ(state.pieces.listEnds[2], 210);
  EXPECT_TRUE(Written("CVSort2.txt"));
  EXPECT_FALSE(Written("CVSort3.txt"));
}

TEST_F(SortListsFixture, AfterFiftyListsTheSortStartsWithoutAsking) {
  const std::string list = List("a.txt", 5);
  for (int i = 0; i < 50; ++i) ui.openAnswers.push_back(list);
  more = std::string(49, 'L');
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Sorted);
  EXPECT_EQ(shown.size(), 49u);
  EXPECT_EQ(shown.back().count, "You have loaded 49 files.");
  EXPECT_EQ(state.pieces.currentListNumber, 50);
  EXPECT_EQ(ui.openDialogs.size(), 50u);
  EXPECT_TRUE(Written("CVSort50.txt"));
}

TEST_F(SortListsFixture, CancelDropsEverythingLoaded) {
  for (const bool verify : {false, true}) {
    ui.openAnswers = {List("a.txt", 250), List("b.txt", 10)};
    more = "LC";
    EXPECT_EQ(SortLists(state, ui, Several(verify)), SortOutcome::NothingLoaded);
    EXPECT_EQ(state.pieces.piecesRead, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(Written("CVPrint"));
  }
}

TEST_F(SortListsFixture, TooSmallQuestionAnsweredCancel) {
  ui.openAnswers = {List("a.txt", 199)};
  ui.messageAnswers = {MsgResult::Cancel};
  more = "S";
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::TooSmallDeclined);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0],
            (ShownMessage{MsgKind::Information, kTooSmallQuestion, MsgButtons::OkCancel}));
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(Written("CVPrint"));
  EXPECT_FALSE(Written("CVSort1.txt"));
}

// Verify Several Lists: no question, no presort, no key files; the verification report over
// every list, with the list ends of both.
TEST_F(SortListsFixture, VerifySeveralListsReportsOverAllLists) {
  ui.openAnswers = {List("a.txt", 3, "00001\tTX"), List("b.txt", 4)};
  more = "LS";
  EXPECT_EQ(SortLists(state, ui, Several(true)), SortOutcome::Verified);
  EXPECT_EQ(shown[1], (Shown{"You have loaded 2 files.", "Start Verifying", true}));
  EXPECT_EQ(ui.openDialogs[0].title, "Select File to Verify");
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_EQ(state.pieces.piecesRead, 7);
  EXPECT_EQ(state.pieces.piecesRejected, 3);
  EXPECT_EQ(state.pieces.listEnds[1], 3);
  EXPECT_EQ(state.pieces.listEnds[2], 7);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(Written("CVPrint"));
  EXPECT_FALSE(Written("CVSort1.txt"));
}

// A run starts on idle tables whatever the last one left there (a run stopped half-way).
TEST_F(SortListsFixture, RunStartsOnIdleTables) {
  state.sort.outputs.push_back(Receptacle{40, "STALE CITY LINE", "None", "Basic"});
  state.sort.zipRows.push_back(ZipRow{99999, 40, 0});
  state.sort.zipRowCount = 1;
  state.pieces.cityStates = {"0", "OLD", "OLD"};
  ui.openAnswers = {List("a.txt", 250)};
  more = "S";
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Sorted);
  for (const Receptacle& r : state.sort.outputs) EXPECT_NE(r.destination, "STALE CITY LINE");
  EXPECT_EQ(state.sort.placedPieces, 250);
  EXPECT_EQ(state.pieces.cityStates.size(), 251u);
  EXPECT_EQ(ReadWholeFile(JoinPath(dir, "CVPrint")).find("STALE"), std::string::npos);
}

// The result cannot be saved: a warning, then the report and the key files all the same.
TEST_F(SortListsFixture, UnsavedResultIsToldAndTheRunGoesOn) {
  fs::create_directories(fs::path(dir) / "CVPrint");  // a folder where the file should go
  ui.openAnswers = {List("a.txt", 250)};
  more = "S";
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Sorted);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
  EXPECT_TRUE(ui.messages[0].text.starts_with("The sort result could not be saved as "));
  EXPECT_TRUE(ui.messages[0].text.ends_with(
      "Reprint Last Sort Report and Print Tray and Sack Labels will not be available for this "
      "sort."));
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_TRUE(Written("CVSort1.txt"));
}

// The settings are checked after the too-small question, before anything is sorted.
TEST_F(SortListsFixture, SettingsCheckedAfterTheQuestion) {
  struct Case {
    int trayMax;
    const char* mailerZip;
    const char* message;
  };
  const Case cases[] = {
      {0, "78701", "\"Maximum Pieces in a Full Tray\" must be filled in."},
      {200, "",
       "Corvant needs the zip code of the mailer's home post office (Settings, Mailer "
       "Location) before it can sort."},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    ui.openAnswers = {List("a.txt", 20)};
    ui.messageAnswers = {MsgResult::Ok};
    more = "S";
    state.settings.mailType[7] = std::to_string(c.trayMax);
    state.settings.mailer[3] = c.mailerZip;
    EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, kTooSmallQuestion);
    EXPECT_EQ(ui.messages[1], (ShownMessage{MsgKind::Error, c.message, MsgButtons::Cancel}));
    EXPECT_FALSE(Written("CVPrint"));
    EXPECT_TRUE(reports.empty());
  }
}

// A sort that ends with an error writes neither the result nor the key files, and leaves the
// last saved result as it was.
TEST_F(SortListsFixture, FailedSortWritesNothing) {
  WriteFileAtomic(JoinPath(dir, "CVPrint"), "old\r\n");
  state.tables.Table(PostalTable::AdcChart)[787] = "0";  // no mixed tray label for the mailer
  ui.openAnswers = {List("a.txt", 20, "10001\tNY")};
  ui.messageAnswers = {MsgResult::Ok};
  more = "S";
  EXPECT_EQ(SortLists(state, ui, Several()), SortOutcome::Refused);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1],
            (ShownMessage{MsgKind::Error,
                          "The postal lists have no mixed tray or sack label for the mailer's "
                          "zip code 78701.",
                          MsgButtons::Cancel}));
  EXPECT_EQ(ReadWholeFile(JoinPath(dir, "CVPrint")), "old\r\n");
  EXPECT_FALSE(Written("CVSort1.txt"));
}

}  // namespace
}  // namespace corvant
