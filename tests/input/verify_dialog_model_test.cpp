/*
 * Tests drive a VerifyDialogModel the way a user would, with a ScriptedUi and list files written
 * to a temporary directory. FormActivate lays out a grid: field names in column 0 and the viewed
 * record's values in column 1. The next and previous buttons step through records. A double click
 * followed by a click moves a name to another row, and FormClose returns the resulting ListFields.
 * Each test builds a fresh model and calls FormActivate before anything else, then checks
 * captions, cells, button states and the messages the ScriptedUi recorded.
 */
#include "input/verify_dialog_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/scripted_ui.h"
#include "input_fixtures.h"

namespace corvant {
namespace {

using M = VerifyDialogModel;

// Reads one grid column top to bottom, so a whole column can be compared with one expected vector.
// Column 0 holds the names and column 1 the values.
std::vector<std::string> Column(const M& m, int col) {
  std::vector<std::string> c;
  for (int r = 0; r < m.RowCount(); ++r) c.push_back(m.Cell(col, r));
  return c;
}

// The text the data column shows in rows past the last field of the list. With four fields and an
// eight-row grid, rows 4 to 7 show it.
const std::string kNotFound = "[field not found]";

// A double click on a name, then a click on the cell it goes to.
void MoveName(M& m, int fromRow, int toRow) {
  // Both gestures go through the model's own selection and click handlers. The double click only
  // picks up a name, and the later click on a name cell drops it.
  m.Select(M::kNameColumn, fromRow);
  m.fieldsGridDblClick();
  m.Select(M::kNameColumn, toRow);
  m.fieldsGridClick();
}

class VerifyDialogTest : public ::testing::Test {
 protected:
  // Three records of four comma-separated fields. The third record has an empty state and a
  // four-digit zip, which the record viewer shows as "7860".
  std::string CommaList() {
    return dir.Write("list.txt", "Jo,AUSTIN,TX,78701\r\nAl,ELGIN,OK,78601\r\nBo,X,,7860\r\n");
  }
  // The header line's quoted "City, State" holds a comma but must stay one field. The merge format
  // shows this line as the field list rather than as a record.
  std::string MergeList() {
    return dir.Write("merge.txt",
                     "name,zip,\"City, State\"\r\nJo,78701,\"AUSTIN, TX\"\r\n"
                     "Al,78601,\"ELGIN, TX\"\r\n");
  }

  TempDir dir;
  ScriptedUi ui;
};

TEST_F(VerifyDialogTest, ActivationLaysOutNamesAndTheFirstRecord) {
  const std::string path = CommaList();
  // The two numbers match the record count ("3 Records") and the field count. The grid has one row
  // per field plus four parking rows, eight here. ListFields holds the zip, city, state and
  // city-state field numbers in that order, with -1 for none. Field 3 is the zip, so "Zip Code:"
  // sits in row 3.
  M m(ui, std::string(kCommaDelimited), path, 3, 4, ListFields{3, 1, 2, -1});
  m.FormActivate();
  EXPECT_EQ(m.Caption(), path);
  EXPECT_EQ(m.FileTypeText(), "Format: Ascii Comma-Delimited");
  EXPECT_EQ(m.RecordsText(), "3 Records");
  EXPECT_EQ(m.CurrentRecordText(), "Record 1");
  EXPECT_EQ(m.ViewedRecord(), 1);
  EXPECT_FALSE(m.PrevEnabled());
  EXPECT_TRUE(m.NextEnabled());
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{
                              "", "City:", "State:", "Zip Code:", "City, State:", "", "", ""}));
  EXPECT_EQ(Column(m, 1), (std::vector<std::string>{"Jo", "AUSTIN", "TX", "78701", kNotFound,
                                                    kNotFound, kNotFound, kNotFound}));
  EXPECT_FALSE(m.Selection());
  EXPECT_TRUE(ui.messages.empty());  // a zip field is known
  // With no name moved, FormClose hands back the field numbers it was given.
  EXPECT_EQ(m.FormClose(), (ListFields{3, 1, 2, -1}));
}

TEST_F(VerifyDialogTest, MissingNamesTakeTheParkingRowsInTurn) {
  // Missing names take the parking rows from row 4 on, in ListFields order, skipping known ones:
  // zip, state, then city-state. Because no zip field is known, one information message asks for
  // help.
  M m(ui, std::string(kCommaDelimited), CommaList(), 3, 4, ListFields{-1, 1, -1, -1});
  m.FormActivate();
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"", "City:", "", "",
                                                    "Zip Code:", "State:", "City, State:", ""}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Information);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(ui.messages[0].text,
            "Corvant needs your help determining which field contains the zip codes. Double "
            "click on \"Zip Code:\" in the left column and click in the box where it should be "
            "located.");
}

TEST_F(VerifyDialogTest, RecordViewerBetweenBothEnds) {
  M m(ui, std::string(kCommaDelimited), CommaList(), 3, 4, ListFields{3, 1, 2, -1});
  m.FormActivate();
  struct Step {
    bool next;
    std::string label;
    std::string zipCell;
    bool prevEnabled, nextEnabled;
  };
  // Two presses of Next reach record 3, where Next turns off. A third press leaves everything as
  // it was. Prev then walks back until it turns off at record 1.
  const Step steps[] = {
      {true, "Record 2", "78601", true, true},  {true, "Record 3", "7860", true, false},
      {true, "Record 3", "7860", true, false},  // past the end: nothing changes
      {false, "Record 2", "78601", true, true}, {false, "Record 1", "78701", false, true},
  };
  for (const auto& s : steps) {
    // Every button press must leave no grid selection, so a cell is selected first to show the
    // press clears it.
    m.Select(0, 0);
    s.next ? m.nextbtnClick() : m.prevbtnClick();
    EXPECT_EQ(m.CurrentRecordText(), s.label);
    // Data rows follow field numbers, so row 3 always shows the zip of the viewed record.
    EXPECT_EQ(m.Cell(M::kDataColumn, 3), s.zipCell) << s.label;
    EXPECT_EQ(m.Cell(M::kDataColumn, 4), kNotFound);
    EXPECT_EQ(m.PrevEnabled(), s.prevEnabled) << s.label;
    EXPECT_EQ(m.NextEnabled(), s.nextEnabled) << s.label;
    EXPECT_FALSE(m.Selection());
  }
}

TEST_F(VerifyDialogTest, MergeHeaderIsTheFieldList) {
  // Two records and three fields. The city, state and city-state names all point at field 2. The
  // viewer starts at record 0, the header, before record 1.
  M m(ui, std::string(kMerge), MergeList(), 2, 3, ListFields{1, 2, 2, 2});
  m.FormActivate();
  EXPECT_EQ(m.CurrentRecordText(), "Field List");
  EXPECT_EQ(m.ViewedRecord(), 0);
  // The quoted header name stays one field; the three city names share a row, and only the
  // last of them shows.
  EXPECT_EQ(Column(m, 1), (std::vector<std::string>{"name", "zip", "City, State", kNotFound,
                                                    kNotFound, kNotFound, kNotFound}));
  EXPECT_EQ(Column(m, 0),
            (std::vector<std::string>{"", "Zip Code:", "City, State:", "", "", "", ""}));
  m.nextbtnClick();
  EXPECT_EQ(m.CurrentRecordText(), "Record 1");
  EXPECT_EQ(m.Cell(M::kDataColumn, 2), "AUSTIN, TX");
  m.nextbtnClick();
  EXPECT_EQ(m.CurrentRecordText(), "Record 2");
  EXPECT_FALSE(m.NextEnabled());
  m.prevbtnClick();
  m.prevbtnClick();
  EXPECT_EQ(m.CurrentRecordText(), "Field List");
  EXPECT_EQ(m.Cell(M::kDataColumn, 2), "City, State");
  EXPECT_FALSE(m.PrevEnabled());
  EXPECT_TRUE(m.NextEnabled());
  EXPECT_EQ(m.FormClose(), (ListFields{1, 2, 2, 2}));
}

TEST_F(VerifyDialogTest, MovingNames) {
  // The state starts unknown, so "State:" parks in row 4 and "City, State:" in row 5.
  M m(ui, std::string(kCommaDelimited), CommaList(), 3, 4, ListFields{3, 1, -1, -1});
  m.FormActivate();
  // City: from row 1 to the empty row 0.
  m.Select(0, 1);
  m.fieldsGridDblClick();
  EXPECT_TRUE(m.MovePending());
  EXPECT_EQ(m.MovingName(), "City:");
  m.Select(1, 0);  // a click in the data column leaves the move pending
  m.fieldsGridClick();
  EXPECT_TRUE(m.MovePending());
  // A click on an empty name cell finishes the pending move. "City:" lands in row 0, row 1
  // empties, and the city field number becomes the row.
  m.Select(0, 0);
  m.fieldsGridClick();
  EXPECT_FALSE(m.MovePending());
  EXPECT_EQ(m.Cell(0, 0), "City:");
  EXPECT_EQ(m.Cell(0, 1), "");
  EXPECT_EQ(m.Fields().cityField, 0);

  // State: from its parking row to row 2.
  MoveName(m, 4, 2);
  EXPECT_EQ(m.Fields().stateField, 2);

  // Zip Code: onto an occupied cell: a warning, nothing moves, the move ends.
  MoveName(m, 3, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(ui.messages[0].text,
            "You must move the current field out of this location before inserting \"Zip "
            "Code:\".");
  EXPECT_FALSE(m.MovePending());
  EXPECT_EQ(m.Cell(0, 3), "Zip Code:");
  EXPECT_EQ(m.Fields().zipField, 3);

  // City: into a parking row: the list has no city field.
  MoveName(m, 0, 7);
  EXPECT_EQ(m.Cell(0, 7), "City:");
  // A name in a parking row reads back as -1. The state keeps the 2 from its move.
  EXPECT_EQ(m.FormClose(), (ListFields{3, -1, 2, -1}));
}

// Checks that a double click on an empty name cell cancels a pending move, that a data cell picks
// nothing, and that a click with no pending move changes no name or message.
TEST_F(VerifyDialogTest, DoubleClicksThatPickNothing) {
  M m(ui, std::string(kCommaDelimited), CommaList(), 3, 4, ListFields{3, 1, 2, -1});
  m.FormActivate();
  m.Select(0, 1);
  m.fieldsGridDblClick();
  m.Select(0, 0);  // an empty name cell ends the pending move and picks nothing
  m.fieldsGridDblClick();
  EXPECT_FALSE(m.MovePending());
  m.Select(1, 1);  // a data cell picks nothing either
  m.fieldsGridDblClick();
  EXPECT_FALSE(m.MovePending());
  m.Select(0, 0);
  m.fieldsGridClick();  // no move pending: a click does nothing
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{
                              "", "City:", "State:", "Zip Code:", "City, State:", "", "", ""}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VerifyDialogTest, ANumberBeyondTheFieldsIsParked) {
  // City field 9 is past the four fields, so "City:" parks in row 4 and FormClose reports -1.
  // SetFields lays the names out again: zip in row 0, city-state in row 2, and the missing city
  // then state parked in rows 4 and 5.
  M m(ui, std::string(kCommaDelimited), CommaList(), 3, 4, ListFields{3, 9, -1, -1});
  m.FormActivate();
  EXPECT_EQ(m.Cell(0, 4), "City:");
  EXPECT_EQ(m.FormClose(), (ListFields{3, -1, -1, -1}));
  m.SetFields(ListFields{0, -1, -1, 2});
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"Zip Code:", "", "City, State:", "",
                                                    "City:", "State:", "", ""}));
}

TEST_F(VerifyDialogTest, AFileGoneSinceItWasCountedShowsEmptyFields) {
  // The file is gone but the counts say 3 records of 2 fields. After Next, both field rows show
  // empty text instead of the not-found text.
  M m(ui, std::string(kCommaDelimited), dir.Path() + "/gone.txt", 3, 2, ListFields{1, -1, -1, -1});
  m.FormActivate();
  m.nextbtnClick();
  EXPECT_EQ(Column(m, 1),
            (std::vector<std::string>{"", "", kNotFound, kNotFound, kNotFound, kNotFound}));
}

}  // namespace
}  // namespace corvant
