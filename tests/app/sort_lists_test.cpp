#include "app/sort_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// A program directory with the shipped tables, sort key files on, and small lists.
struct SortListsFixture : ::testing::Test {
  SortListsFixture() : dir(Scratch()), state(dir) {
    EXPECT_TRUE(LoadTablesAndSettings(state, ui));
    state.settings.mailType = {"", "0", "0", "0", "0", "0", "151", "200"};
    state.settings.prefs = {"", "f", "f", "t", "t", "t", "0"};
    ui.answerDialogs = PressOk();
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

  std::string dir;
  AppState state;
  ScriptedUi ui;
};

TEST_F(SortListsFixture, SortsSavesAndWritesKeyFiles) {
  ui.openAnswers = {List("a.txt", 150), List("b.txt", 60)};
  std::vector<int> asked;
  bool reportRanBeforeKeyFiles = false;
  SortSteps steps;
  steps.afterList = [&](int loaded) {
    asked.push_back(loaded);
    return loaded < 2 ? AfterList::LoadAnother : AfterList::StartSorting;
  };
  steps.afterPresort = [&] {
    reportRanBeforeKeyFiles = Written("CVPrint") && !Written("CVSort1.txt");
  };
  EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::Sorted);
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  EXPECT_TRUE(reportRanBeforeKeyFiles);
  EXPECT_TRUE(Written("CVSort1.txt"));
  EXPECT_TRUE(Written("CVSort2.txt"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(state.sort.placedPieces, 210);
}

// A cancelled file dialog loads nothing and does not count as a list.
TEST_F(SortListsFixture, ListNumberCountsOnlyLoadedLists) {
  ui.openAnswers = {List("a.txt", 150), std::nullopt, List("b.txt", 60)};
  std::vector<int> asked;
  SortSteps steps;
  steps.afterList = [&](int loaded) {
    asked.push_back(loaded);
    return asked.size() < 3 ? AfterList::LoadAnother : AfterList::StartSorting;
  };
  EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::Sorted);
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 2}));
  const std::string saved = ReadWholeFile(JoinPath(dir, "CVPrint"));
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")), "2");
  EXPECT_FALSE(Written("CVSort3.txt"));
}

TEST_F(SortListsFixture, AfterFiftyListsTheSortStartsWithoutAsking) {
  const std::string list = List("a.txt", 5);
  for (int i = 0; i < 50; ++i) ui.openAnswers.push_back(list);
  int asked = 0;
  SortSteps steps;
  steps.afterList = [&](int) {
    ++asked;
    return AfterList::LoadAnother;
  };
  EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::Sorted);
  EXPECT_EQ(asked, 49);
  EXPECT_EQ(state.pieces.currentListNumber, 50);
  EXPECT_TRUE(Written("CVSort50.txt"));
}

TEST_F(SortListsFixture, CancelDropsEverythingLoaded) {
  ui.openAnswers = {List("a.txt", 250)};
  SortSteps steps;
  steps.afterList = [](int) { return AfterList::Cancel; };
  EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::NothingLoaded);
  EXPECT_EQ(state.pieces.piecesRead, 0);
  EXPECT_FALSE(Written("CVPrint"));
}

TEST_F(SortListsFixture, TooSmallQuestionAnsweredCancel) {
  ui.openAnswers = {List("a.txt", 199)};
  ui.messageAnswers = {MsgResult::Cancel};
  SortSteps steps;
  steps.afterList = [](int) { return AfterList::StartSorting; };
  EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::TooSmallDeclined);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0],
            (ShownMessage{MsgKind::Information, kTooSmallQuestion, MsgButtons::OkCancel}));
  EXPECT_FALSE(Written("CVPrint"));
  EXPECT_FALSE(Written("CVSort1.txt"));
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
    state.settings.mailType[7] = std::to_string(c.trayMax);
    state.settings.mailer[3] = c.mailerZip;
    SortSteps steps;
    steps.afterList = [](int) { return AfterList::StartSorting; };
    EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, kTooSmallQuestion);
    EXPECT_EQ(ui.messages[1], (ShownMessage{MsgKind::Error, c.message, MsgButtons::Cancel}));
    EXPECT_FALSE(Written("CVPrint"));
  }
}

// A sort that ends with an error writes neither the result nor the key files, and leaves the
// last saved result as it was.
TEST_F(SortListsFixture, FailedSortWritesNothing) {
  WriteFileAtomic(JoinPath(dir, "CVPrint"), "old\r\n");
  state.tables.Table(PostalTable::AdcChart)[787] = "0";  // no mixed tray label for the mailer
  ui.openAnswers = {List("a.txt", 20, "10001\tNY")};
  ui.messageAnswers = {MsgResult::Ok};
  SortSteps steps;
  steps.afterList = [](int) { return AfterList::StartSorting; };
  EXPECT_EQ(SortLists(state, ui, steps), SortOutcome::Refused);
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
