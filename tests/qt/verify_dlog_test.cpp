/*
 * Tests the field-verification dialog, both through ConfirmFields, which shows it modally and
 * hands back the confirmed field numbers, and by building a VerifyDialogModel and a TVerifyDlog
 * directly. Tests that go through ConfirmFields queue a zero-delay timer before the call. The
 * timer fires inside the dialog's modal loop, where it inspects labels and grid cells by object
 * name, clicks as a person would, and closes the dialog with OK or Cancel. The other test calls
 * FormActivate on the model before building the dialog on it, and saves screenshots of what it
 * draws.
 */
#include "qt/gui/verify_dlog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "common/testing/scripted_ui.h"
#include "input/field_identification.h"
#include "input/verify_dialog_model.h"
#include "qt/gui/qt_ui.h"
#include "screenshot.h"

namespace corvant {
namespace {

// Owns a private temporary directory holding one list file with the given bytes, written in binary
// so the CRLF line ends reach the dialog unchanged; the destructor removes the whole directory.
class ListFile {
 public:
  explicit ListFile(const std::string& bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvant-dlog-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable std::string and
    // not a literal.
    dir_ = mkdtemp(pattern.data());
    path_ = dir_ + "/list.txt";
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~ListFile() { std::filesystem::remove_all(dir_); }
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};

// Returns "<missing>" rather than an empty string, so a renamed or absent label fails the
// comparison visibly instead of matching an expected empty text.
QString LabelText(QWidget& dialog, const char* name) {
  auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
  return label ? label->text() : QStringLiteral("<missing>");
}

QString CellText(QTableWidget* grid, int row, int col) {
  QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text() : QString();
}

void ClickCell(QTableWidget* grid, int row, int col, bool twice) {
  // Clicks the centre of the cell's on-screen rectangle in the viewport, because the table reads
  // mouse events there and not on the table widget itself.
  const QPoint at = grid->visualItemRect(grid->item(row, col)).center();
  if (twice) {
    // A person's double click: a click, then the second press as a double click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  } else {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  }
}

// Three records with four comma-separated fields each; fields starts as {3, 1, 2, -1} and the test
// expects only the second entry to change, from 1 to 0, after City moves from row 1 to row 0.
TEST(VerifyDlog, ShowsTheModelAndReturnsTheFieldNumbers) {
  ListFile list("Jo,AUSTIN,TX,78701\r\nAl,ELGIN,TX,78601\r\nBo,AUSTIN,TX,78702\r\n");
  QtUi ui;
  ListFields fields{3, 1, 2, -1};
  bool checked = false;
  // ConfirmFields blocks in the modal loop, so the checks run from a timer that fires once that
  // loop is running; an ASSERT failure here leaves only the lambda, never the test.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TVerifyDlog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(list.Path()));
    EXPECT_EQ(LabelText(*dialog, "fileTypeLabel"), QStringLiteral("Format: Ascii Comma-Delimited"));
    EXPECT_EQ(LabelText(*dialog, "NewRecordsLabel"), QStringLiteral("3 Records"));
    EXPECT_EQ(LabelText(*dialog, "CurrentRecordLabel"), QStringLiteral("Record 1"));
    EXPECT_EQ(LabelText(*dialog, "Label7"), QStringLiteral("Field Name"));
    EXPECT_EQ(LabelText(*dialog, "Label8"), QStringLiteral("Data In File"));
    auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("fieldsGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->geometry(), QRect(56, 56, 225, 81));
    ASSERT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(CellText(grid, 1, 0), QStringLiteral("City:"));
    EXPECT_EQ(CellText(grid, 3, 0), QStringLiteral("Zip Code:"));
    EXPECT_EQ(CellText(grid, 4, 0), QStringLiteral("City, State:"));
    EXPECT_EQ(CellText(grid, 3, 1), QStringLiteral("78701"));
    // Records have four fields, so row 7 has no data of its own.
    EXPECT_EQ(CellText(grid, 7, 1), QStringLiteral("[field not found]"));

    auto* next = dialog->findChild<QPushButton*>(QStringLiteral("nextbtn"));
    auto* prev = dialog->findChild<QPushButton*>(QStringLiteral("prevbtn"));
    // On record 1 Prev is disabled; one Next moves to record 2, shows ELGIN and enables Prev.
    EXPECT_FALSE(prev->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(CellText(grid, 1, 1), QStringLiteral("ELGIN"));
    EXPECT_EQ(LabelText(*dialog, "CurrentRecordLabel"), QStringLiteral("Record 2"));
    EXPECT_TRUE(prev->isEnabled());

    // City: to row 0, then City, State: out of its parking row onto the occupied row 3.
    ClickCell(grid, 1, 0, true);
    ClickCell(grid, 0, 0, false);
    EXPECT_EQ(CellText(grid, 0, 0), QStringLiteral("City:"));
    EXPECT_EQ(CellText(grid, 1, 0), QString());
    EXPECT_TRUE(ui.ShownMessages().empty());  // the double click dropped nothing
    // The drop onto occupied row 3 asks the user; the scripted Ok answers it, and City, State
    // still sits in row 4 afterwards.
    ui.setNextAnswer(MsgResult::Ok);
    ClickCell(grid, 4, 0, true);
    ClickCell(grid, 3, 0, false);
    ASSERT_EQ(ui.ShownMessages().size(), 1u);
    EXPECT_EQ(ui.ShownMessages()[0].kind, MsgKind::Warning);
    EXPECT_EQ(CellText(grid, 4, 0), QStringLiteral("City, State:"));
    SaveScreenshot(dialog->grab().toImage(), "verify_dlog_city_moved.png");
    // Set last, so an early ASSERT in the lambda shows up as a false flag after ConfirmFields
    // returns.
    checked = true;
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
  });
  // OK makes ConfirmFields return true and write the moved City row back into fields.
  ASSERT_TRUE(ConfirmFields(ui, kCommaDelimited, list.Path(), 3, 4, fields));
  EXPECT_TRUE(checked);
  EXPECT_EQ(fields, (ListFields{3, 0, 2, -1}));
}

TEST(VerifyDlog, CancelRefusesTheList) {
  ListFile list("78701\r\n78702\r\n");
  QtUi ui;
  ListFields fields{0, -1, -1, -1};
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
  });
  // Cancel makes ConfirmFields return false.
  EXPECT_FALSE(ConfirmFields(ui, kTabDelimited, list.Path(), 2, 1, fields));
}

TEST(VerifyDlog, MergeHeaderAndMissingZipField) {
  ScriptedUi ui;
  {
    ListFile list(
        "name,zip,\"City, State\",phone\r\nJo Smith,78701,\"AUSTIN, TX\",5125550100\r\n"
        "Al Jones,78601,\"ELGIN, TX\",5125550101\r\n");
    // "Ascii Merge" lists have a header line, which is why two records follow in the file and the
    // grid shows header names rather than record data.
    VerifyDialogModel model(ui, "Ascii Merge", list.Path(), 2, 4, ListFields{1, 2, 2, 2});
    model.FormActivate();
    TVerifyDlog dialog(model);
    dialog.show();
    // With a header the record label reads "Field List" instead of a record number.
    EXPECT_EQ(LabelText(dialog, "CurrentRecordLabel"), QStringLiteral("Field List"));
    EXPECT_EQ(CellText(dialog.Grid(), 2, 1), QStringLiteral("City, State"));
    EXPECT_EQ(CellText(dialog.Grid(), 2, 0), QStringLiteral("City, State:"));
    SaveScreenshot(dialog.grab().toImage(), "verify_dlog_merge.png");
  }
  {
    ListFile list("Jo,Smith,AUSTIN,TX,787-01\r\nAl,Jones,ELGIN,TX,786-01\r\n");
    VerifyDialogModel model(ui, "Ascii Comma-Delimited", list.Path(), 2, 5,
                            ListFields{-1, 2, 3, -1});
    model.FormActivate();
    TVerifyDlog dialog(model);
    dialog.show();
    // Zip is -1 and the file has five fields, so the Zip Code label sits in row 5, a row with no
    // file data.
    EXPECT_EQ(CellText(dialog.Grid(), 5, 0), QStringLiteral("Zip Code:"));
    EXPECT_EQ(CellText(dialog.Grid(), 5, 1), QStringLiteral("[field not found]"));
    // Row 5 lies below the visible rows, so the grid is scrolled before the screenshot.
    dialog.Grid()->scrollToBottom();
    SaveScreenshot(dialog.grab().toImage(), "verify_dlog_no_zip.png");
  }
}

}  // namespace
}  // namespace corvant
