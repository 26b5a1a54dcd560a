/*
 * Runs LoadMailingList end to end on the fixture network. A file is chosen through ScriptedUi's
 * queued open answers and the field dialog is answered by a VerifyDialogModel callback. The
 * resulting PieceStore is checked, along with messages, progress labels and event pumping. Each
 * test raises currentListNumber before a load; a refused or cancelled load leaves it one lower and
 * keeps the entries of earlier lists. zips and cityStates hold a placeholder at index 0, so the
 * first record lands at index 1.
 */
#include "input/list_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "common/testing/scripted_ui.h"
#include "input/verify_dialog_model.h"
#include "input_fixtures.h"

namespace corvant {
namespace {


// A run with the fixture network: lists are chosen from the script; the field dialog accepts
// the proposal, taking field 0 as the zip field when none was proposed.
class LoadTest : public ::testing::Test {
 protected:
  LoadTest() {
    // Every dialog showing goes through this callback unless a test replaces answerDialogs.
    ui.answerDialogs = AnswerAs<VerifyDialogModel>([](VerifyDialogModel& m) {
      if (m.Fields().zipField < 0) m.SetFields(ListFields{0, -1, -1, -1});
      return true;
    });
  }

  // Queues path as the answer to the next open dialog. LoadMailingList returns that path on
  // success and an empty string when the list is refused or cancelled.
  std::string Load(const std::string& path, std::string_view mode = "sort") {
    ui.openAnswers.push_back(path);
    return LoadMailingList(in, mode);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  TempDir dir;
  PostalTables tables = testing::FixtureNetwork();
  // rejectState is on, so a record whose state disagrees with its zip area is rejected.
  Settings settings = testing::FixtureSettings(true, false);
  PieceStore pieces;
  ScriptedUi ui;
  // Built from the members above, which C++ initialises first because they are declared first.
  ListInput in{tables, settings, pieces, ui};
};

// "OK" in area 786, a TX area, is rejected, and so are the empty line and the zip "bad". Rejected
// records are stored as negative values and still counted in piecesRead, so the four lines give
// four pieces and three rejections.
TEST_F(LoadTest, SameRecordsWhateverTheLineEnds) {
  const std::string lines[] = {"Jo,AUSTIN,TX,78701", "Al,ELGIN,OK,78601", "", "Bo,X,TX,bad"};
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string text;
    for (const auto& l : lines) text += l + end;
    // A fresh store per round, so each line end is judged from the same start.
    PieceStore store;
    ListInput input{tables, settings, store, ui};
    store.currentListNumber = 1;
    ui.openAnswers.push_back(dir.Write("list.txt", text));
    ASSERT_FALSE(LoadMailingList(input, "verify").empty()) << "line end " << int(end[0]);
    EXPECT_EQ(store.zips, (std::vector<int>{0, 78701, -378601, -200000, -200000}));
    EXPECT_EQ(store.piecesRead, 4);
    EXPECT_EQ(store.piecesRejected, 3);
    EXPECT_EQ(store.listEnds[1], 4);
  }
}

// With nothing queued, the open dialog counts as cancelled; an answer of "*.TXT", the file name
// the dialog opens with, counts the same. Either way nothing is loaded and currentListNumber ends
// at 0.
TEST_F(LoadTest, FileDialogAndCancel) {
  pieces.currentListNumber = 1;
  EXPECT_EQ(LoadMailingList(in, "sort"), "");  // nothing queued: cancelled
  ui.openAnswers.push_back("*.TXT");
  EXPECT_EQ(LoadMailingList(in, "verify"), "");
  ASSERT_EQ(ui.openDialogs.size(), 2u);
  EXPECT_EQ(ui.openDialogs[0].title, "Select File To Sort");
  EXPECT_EQ(ui.openDialogs[1].title, "Select File to Verify");
  EXPECT_EQ(ui.openDialogs[0].fileName, "*.TXT");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(pieces.currentListNumber, 0);
}

// The merge header's "City, State" column fills cityStates in upper case with one blank between
// city and state. Trailing blanks go, and the semicolon in "elgin;, tx" is dropped, giving ELGIN
// TX.
TEST_F(LoadTest, ReadsTheChosenFieldsIntoTheStore) {
  pieces.currentListNumber = 1;
  const std::string path =
      dir.Write("Merge List.TXT",
                "name,zip,\"City, State\"\r\n"
                "Jo,78701,\"AUSTIN, TX\"\r\n"
                "Al,78601,\"elgin,tx  \"\r\n"  // a short city-state with blanks
                "Bo,78601,\"elgin;, tx\"\r\n");
  EXPECT_EQ(Load(path), path);
  EXPECT_EQ(pieces.zips, (std::vector<int>{0, 78701, 78601, 78601}));
  EXPECT_EQ(pieces.cityStates,
            (std::vector<std::string>{"0", "AUSTIN TX", "ELGIN TX", "ELGIN TX"}));
  EXPECT_EQ(ui.progress.top, "Reading");
  // The bottom progress label shows the file name in lower case, without its directory.
  EXPECT_EQ(ui.progress.bottom, "merge list.txt");
  EXPECT_FALSE(ui.busy);
}

struct CityStateCase {
  std::string field, city, state;
};

TEST_F(LoadTest, CombinedCityAndStateField) {
  const CityStateCase cases[] = {
      {"AUSTIN, TX", "AUSTIN", "TX"},
      {"austin tx", "AUSTIN", "TX"},
      {"AUSTIN TX   ", "AUSTIN", "TX"},
      {"AUSTIN,,, TX", "AUSTIN", "TX"},
      {"AUS;  TX", "AUS", "TX"},  // a semicolon goes only while more than 3 characters
      {"AU;; TX", "AU;", "TX"},
      {"TX", "TX", "TX"},  // short fields serve as both
      {"tx   ", "TX", "TX"},
      {"", "", ""},
  };
  // Neither city nor state rejection is on, so every case loads whatever its city and state.
  settings = testing::FixtureSettings(false, false);
  for (const auto& c : cases) {
    PieceStore store;
    store.currentListNumber = 1;
    ListInput input{tables, settings, store, ui};
    ui.answerDialogs = AnswerAs<VerifyDialogModel>([](VerifyDialogModel& m) {
      // Field 1 becomes the combined city-state field, with no separate city or state field.
      m.SetFields(ListFields{0, -1, -1, 1});
      return true;
    });
    const std::string line = "78701\t" + c.field + "\r\n";
    // The line is written twice because a single line with two fields is refused, as the refusals
    // test shows.
    ui.openAnswers.push_back(dir.Write("cs.txt", line + line));
    ASSERT_FALSE(LoadMailingList(input, "sort").empty()) << c.field;
    // A field too short to split fills both city and state, so "TX" gives "TX TX" and an empty
    // field gives a single blank.
    EXPECT_EQ(store.cityStates[1], c.city + " " + c.state) << c.field;
  }
}

// 15,990 plus 11 is 16,001, one over the limit, so the eleven-record list is refused whole. 15,990
// plus 10 is exactly 16,000 and is taken.
TEST_F(LoadTest, TheLimitRefusesAWholeListAndKeepsEarlierOnes) {
  std::string big;
  for (int k = 0; k < 15990; ++k) big += "78701\r\n";
  std::string eleven, ten;
  for (int k = 0; k < 11; ++k) eleven += "78702\r\n";
  for (int k = 0; k < 10; ++k) ten += "78703\r\n";

  pieces.currentListNumber = 1;
  ASSERT_FALSE(Load(dir.Write("big.txt", big)).empty());
  pieces.currentListNumber = 2;
  EXPECT_EQ(Load(dir.Write("eleven.txt", eleven)), "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Information);
  EXPECT_EQ(ui.messages[0].text,
            "You have tried to load more than 16,000 zip codes, exceeding the limit of the "
            "program.");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
  EXPECT_EQ(pieces.piecesRead, 15990);
  // 15,991 entries: the placeholder at index 0 plus the first list.
  EXPECT_EQ(pieces.zips.size(), 15991u);
  EXPECT_EQ(pieces.currentListNumber, 1);  // only one list is loaded

  pieces.currentListNumber = 2;
  ASSERT_FALSE(Load(dir.Write("ten.txt", ten)).empty());
  EXPECT_EQ(pieces.piecesRead, 16000);
  EXPECT_EQ(pieces.zips.back(), 78703);
  // listEnds holds running totals, so the second list ends at 16,000, not at 10.
  EXPECT_EQ(pieces.listEnds[1], 15990);
  EXPECT_EQ(pieces.listEnds[2], 16000);
  EXPECT_EQ(pieces.currentListNumber, 2);
}

struct RefusedCase {
  const char* what;
  std::string content;
  std::vector<std::string> messages;
};

// Every case starts at list 2 and must end back at list 1, with zips and listEnds as they were
// before it.
TEST_F(LoadTest, RefusedListsChangeNothing) {
  const RefusedCase cases[] = {
      {"no format", "Smith\r\n78701\r\n", {"Corvant cannot read this kind of file."}},
      {"empty file", "", {"Corvant cannot read this kind of file."}},
      {"empty first line", "\r\n78701\r\n", {"Corvant cannot read this kind of file."}},
      {"field counts differ", "Jo,78701\r\nAl\r\n", {"Corvant cannot read this kind of file."}},
      {"one line, two fields", "Jo,78701\r\n", {"Corvant cannot read this kind of file."}},
      {"header only, two fields", "name,zip\r\n", {"Corvant cannot read this kind of file."}},
      {"header only, one field", "\"zip\"\r\n", {}},  // no records: nothing to say
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    PieceStore before = pieces;
    pieces.currentListNumber = 2;
    before.currentListNumber = 1;
    EXPECT_EQ(Load(dir.Write("refused.txt", c.content)), "") << c.what;
    // The "header only, one field" case expects no message at all, so the loop below checks
    // nothing for it.
    EXPECT_EQ(MessageTexts(), c.messages) << c.what;
    for (const auto& m : ui.messages) {
      EXPECT_EQ(m.kind, MsgKind::Error);
      EXPECT_EQ(m.buttons, MsgButtons::Cancel);
    }
    EXPECT_EQ(pieces.zips, before.zips) << c.what;
    EXPECT_EQ(pieces.listEnds, before.listEnds) << c.what;
    EXPECT_EQ(pieces.currentListNumber, 1) << c.what;
  }
}

// Tries a missing file, a directory and, unless the run can read it anyway, a file with no
// permissions. Each is refused with one error, and the first list's single zip stays.
TEST_F(LoadTest, FilesThatCannotBeOpened) {
  pieces.currentListNumber = 1;
  ASSERT_FALSE(Load(dir.Write("first.txt", "78701\r\n")).empty());
  const std::string locked = dir.Write("locked.txt", "78701\r\n");
  chmod(locked.c_str(), 0);
  const bool canStillRead = access(locked.c_str(), R_OK) == 0;  // root reads anyway
  for (const std::string& path : {dir.Path() + "/missing.txt", dir.Path(), locked}) {
    if (path == locked && canStillRead) continue;
    ui.messages.clear();
    pieces.currentListNumber = 2;
    EXPECT_EQ(Load(path), "") << path;
    ASSERT_EQ(ui.messages.size(), 1u) << path;
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
    // rfind from position 0 matches only at the start, so this checks that the message begins with
    // that text.
    EXPECT_EQ(ui.messages[0].text.rfind("Corvant could not read ", 0), 0u) << path;
    EXPECT_EQ(pieces.zips, (std::vector<int>{0, 78701}));
    EXPECT_EQ(pieces.piecesRead, 1);
    EXPECT_EQ(pieces.listEnds[2], 0);
    EXPECT_EQ(pieces.currentListNumber, 1);
  }
  // The message names only the part after the last slash and words the format as "Ascii
  // Comma-Delimited".
  EXPECT_EQ(CouldNotReadMessage("/some/dir/list.txt", kCommaDelimited),
            "Corvant could not read list.txt as an Ascii Comma-Delimited file.");
  // No file name after the last "/": the path is named as given.
  EXPECT_EQ(CouldNotReadMessage("/some/dir/", kCommaDelimited),
            "Corvant could not read /some/dir/ as an Ascii Comma-Delimited file.");
}

// With no answer, the field dialog counts as cancelled after one showing, and the store keeps only
// its index 0 placeholder.
TEST_F(LoadTest, CancellingTheFieldDialogAddsNothing) {
  pieces.currentListNumber = 1;
  ui.answerDialogs = nullptr;  // no answer: Cancel
  EXPECT_EQ(Load(dir.Write("list.txt", "78701\r\n78702\r\n")), "");
  EXPECT_EQ(static_cast<int>(ui.dialogs.size()), 1);
  EXPECT_EQ(pieces.piecesRead, 0);
  EXPECT_EQ(pieces.zips.size(), 1u);
}

TEST_F(LoadTest, ReadingPacesTheProgressPicture) {
  // Three records: 4 letters at record 1, then 3 and 2 at record 2, then 1 and 0 at record 3.
  pieces.currentListNumber = 1;
  // Calls made before the load are set aside, so only the reading is counted.
  const int before = ui.processEventsCalls;
  ASSERT_FALSE(Load(dir.Write("three.txt", "78701\r\n78702\r\n78703\r\n")).empty());
  EXPECT_EQ(ui.processEventsCalls - before, 6);  // five letters, then one call per step
  // After the reading, each part of the progress picture is left visible.
  EXPECT_TRUE(ui.progress.IsVisible(ProgressPart::TopLabel));
  EXPECT_TRUE(ui.progress.IsVisible(ProgressPart::Image1));
  EXPECT_TRUE(ui.progress.IsVisible(ProgressPart::BottomLabel));
  EXPECT_TRUE(ui.progress.IsVisible(ProgressPart::Image2));
}

}  // namespace
}  // namespace corvant
