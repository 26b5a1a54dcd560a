// The label editor and the zip codes dialog on their widgets, run by the desktop Ui.
#include "qt/gui/postal_list_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "qt/gui/help_window.h"
#include "qt/gui/qt_ui.h"
#include "screenshot.h"
#include "tables/postal_editor.h"

namespace corvant {
namespace {

// Calls step once a modal dialog of type T is the active modal widget.
template <class T>
void WhenModalIs(std::function<void(T*)> step) {
  // The poll function is held by a shared_ptr that its own closure captures, so it outlives each
  // timer shot. It retries every 5 ms until the active modal widget is a T, runs step once, then
  // clears itself to break the self-reference.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [step, poll] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      step(dialog);
      *poll = nullptr;  // let the closure go
      return;
    }
    // Each retry hands a copy to a new single-shot timer; the copy still captures poll, so the
    // loop goes on until a match.
    QTimer::singleShot(5, *poll);
  };
  // The first check only runs once the event loop turns, which happens inside the dialog's own
  // modal loop. WhenModalIs must therefore be called before the blocking RunDialog or click that
  // opens the dialog.
  QTimer::singleShot(0, *poll);
}

TextList ChartOf(std::initializer_list<std::pair<int, int>> values) {
  TextList chart;
  chart.Add("");
  for (int p = 1; p <= 999; ++p) chart.Add("0");
  for (const auto& [p, v] : values) chart[p] = IntToStr(v);
  return chart;
}

// Fills each postal table with a few entries and saves every table to a temporary folder. The
// dialogs can then work on known data both in memory and on disk.
struct Tables {
  TempDir dir;
  PostalTables tables;
  Tables() {
    tables.Table(PostalTable::ThreeDigitList) = {"", "ABILENE TX", "AMARILLO TX"};
    tables.Table(PostalTable::ThreeDigitChart) = ChartOf({{795, 1}, {796, -1}, {790, 2}});
    tables.Table(PostalTable::ScfList) = {"", "ABILENE TX 795"};
    tables.Table(PostalTable::ScfChart) = ChartOf({{795, 1}, {796, 1}});
    tables.Table(PostalTable::SchemeList) = {"", "AMARILLO TX 790**790-791"};
    tables.Table(PostalTable::SchemeChart) = ChartOf({{790, 1}, {791, 1}});
    tables.Table(PostalTable::StateExceptions) = {"", "06390*NY"};
    // The cast relies on PostalTable's values running from 0 to kPostalTableCount - 1.
    for (int t = 0; t < kPostalTableCount; ++t) {
      tables.SaveTable(static_cast<PostalTable>(t), dir.Path());
    }
  }
};

// Returns null when no child button has that object name.
QPushButton* ButtonOf(QWidget* w, const char* name) {
  return w->findChild<QPushButton*>(QLatin1String(name));
}

TEST(PostalListDialogsTest, EditorTypesCapitalsRecordsAndOpensTheZipDialog) {
  Tables t;
  QtUi ui;
  LabelEditorModel model(1, t.tables, t.dir.Path(), ui);
  QString zipTitle, zipText, uniqueText;
  bool uniqueVisible = false;
  WhenModalIs<TUpdateDlog>([&](TUpdateDlog* editor) {
    SaveScreenshot(editor->grab().toImage(), "label_editor_3digit.png");
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Three-Digit Sacks and Unique Cities"));
    EXPECT_EQ(editor->Box(0)->text(), QStringLiteral("ABILENE TX"));
    EXPECT_TRUE(editor->Box(1)->isHidden());
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
              QStringLiteral("Press OK to record changes and see"));
    EXPECT_EQ(editor->Box(0)->selectedText(), QStringLiteral("ABILENE TX"));
    // end(false) moves the cursor past the selected text without selecting, so the key appends 'n'
    // instead of replacing the line.
    editor->Box(0)->end(false);
    QTest::keyClicks(editor->Box(0), QStringLiteral("n"));
    EXPECT_EQ(editor->Box(0)->text(), QStringLiteral("ABILENE TXN"));
    EXPECT_FALSE(ButtonOf(editor, "nextbtn")->isEnabled());
    EXPECT_FALSE(ButtonOf(editor, "CancelBtn")->isEnabled());
    ButtonOf(editor, "revertbtn")->click();
    EXPECT_TRUE(ButtonOf(editor, "nextbtn")->isEnabled());
    // The box is retyped in lower case; capitals turn it back into the recorded line.
    editor->Box(0)->setText(QString());
    QTest::keyClicks(editor->Box(0), QStringLiteral("abilene tx"));
    // This is armed before OK is clicked, because the zip dialog opens modally from inside that
    // click.
    WhenModalIs<TEditZipsDlog>([&](TEditZipsDlog* zips) {
      SaveScreenshot(zips->grab().toImage(), "zip_codes_3digit.png");
      zipTitle = zips->findChild<QLabel*>(QStringLiteral("Label1"))->text();
      zipText = zips->ZipList()->text();
      uniqueText = zips->UniqueList()->text();
      uniqueVisible = !zips->UniqueList()->isHidden();
      // Widening the list to 797 sets 797 to 1 in the chart, while 796 keeps -1, as the checks
      // after RunDialog show.
      zips->ZipList()->setText(QStringLiteral("795-797"));
      QTest::keyClick(zips, Qt::Key_Escape);  // Esc applies the texts too
    });
    ButtonOf(editor, "OKBtn")->click();
    EXPECT_TRUE(editor->isVisible());  // OK records; the editor stays
    EXPECT_EQ(editor->Box(0)->text(), QStringLiteral("ABILENE TX"));
    ButtonOf(editor, "CancelBtn")->click();
  });
  // Cancel makes RunDialog return false, yet what OK recorded stays both in memory and in
  // tdchrt.dat.
  EXPECT_FALSE(ui.RunDialog(model));
  EXPECT_EQ(zipTitle, QStringLiteral("Zips for: ABILENE TX"));
  EXPECT_EQ(zipText, QStringLiteral("795-796"));
  EXPECT_EQ(uniqueText, QStringLiteral("796"));
  EXPECT_TRUE(uniqueVisible);
  EXPECT_EQ(t.tables.ChartValue(PostalTable::ThreeDigitChart, 797), 1);
  EXPECT_EQ(t.tables.ChartValue(PostalTable::ThreeDigitChart, 796), -1);
  EXPECT_EQ(TextList::ReadFile(t.dir.File("tdchrt.dat")), t.tables.ThreeDigitChart());
}

TEST(PostalListDialogsTest, BadTokenReopensTheZipDialogWithTheTokenSelected) {
  Tables t;
  QtUi ui;
  ZipCodesDialogModel model(2, 1, t.tables, t.dir.Path(), ui);
  QString selected, kept;
  int showings = 0;
  // The first run re-arms answer before clicking OK, since the dialog reopens modally during that
  // click; showings tells the two runs apart.
  std::function<void(TEditZipsDlog*)> answer = [&](TEditZipsDlog* zips) {
    ++showings;
    if (showings == 1) {
      SaveScreenshot(zips->grab().toImage(), "zip_codes_scf.png");
      zips->ZipList()->setText(QStringLiteral("795, 7x6"));
      // A preset answer, so the message about the token is answered Ok without waiting.
      ui.setNextAnswer(MsgResult::Ok);  // the message naming the token
      WhenModalIs<TEditZipsDlog>(answer);
      ButtonOf(zips, "OKBtn")->click();
      return;
    }
    selected = zips->ZipList()->selectedText();
    kept = zips->ZipList()->text();
    zips->ZipList()->setText(QStringLiteral("795"));
    ButtonOf(zips, "OKBtn")->click();
  };
  WhenModalIs<TEditZipsDlog>(answer);
  EXPECT_TRUE(ui.RunDialog(model));
  EXPECT_EQ(showings, 2);
  ASSERT_EQ(ui.ShownMessages().size(), 1u);
  EXPECT_NE(ui.ShownMessages()[0].text.find("'7x6'"), std::string::npos);
  EXPECT_EQ(kept, QStringLiteral("795, 7x6"));
  // The selection starts right after the comma and so includes the space before the token.
  EXPECT_EQ(selected, QStringLiteral(" 7x6"));
  EXPECT_EQ(t.tables.ChartValue(PostalTable::ScfChart, 795), -1);
  EXPECT_EQ(t.tables.ChartValue(PostalTable::ScfChart, 796), 0);
}

// Opening help over the editor and coming back keeps what was typed: the editor's set-up runs
// when it opens and after the zip codes dialog, not whenever it becomes active again.
TEST(PostalListDialogsTest, HelpWindowAndBackKeepsWhatWasTyped) {
  // This test reads help from the build tree's help folder.
  SetHelpDirectory(QStringLiteral(CORVANT_BINARY_DIR "/help"));
  Tables t;
  QtUi ui;
  LabelEditorModel model(2, t.tables, t.dir.Path(), ui);
  QString after;
  bool helpShown = false;
  WhenModalIs<TUpdateDlog>([&](TUpdateDlog* editor) {
    // Help is opened, made active and closed; then the editor is made active again. processEvents
    // lets the activation events arrive before the box is read back.
    editor->Box(0)->end(false);
    QTest::keyClicks(editor->Box(0), QStringLiteral("x"));
    ButtonOf(editor, "HelpBtn")->click();
    if (HelpWindow* help = OpenHelpWindow()) {
      helpShown = true;
      QApplication::setActiveWindow(help);
      QApplication::processEvents();
      CloseHelp();
    }
    QApplication::setActiveWindow(editor);
    editor->activateWindow();
    QApplication::processEvents();
    after = editor->Box(0)->text();
    ButtonOf(editor, "revertbtn")->click();
    ButtonOf(editor, "CancelBtn")->click();
  });
  EXPECT_FALSE(ui.RunDialog(model));
  EXPECT_TRUE(helpShown);
  // Kind 2 starts on 'ABILENE TX 795'; the typed x comes back upper-case and survives the trip to
  // help.
  EXPECT_EQ(after, QStringLiteral("ABILENE TX 795X"));
}

// The editor of the other kinds, as pictures: the scheme label with its third box and the
// state exceptions with their own captions.
TEST(PostalListDialogsTest, SchemeAndExceptionEditorsShowTheirBoxes) {
  Tables t;
  QtUi ui;
  for (int kind : {2, 3, 8}) {
    LabelEditorModel model(kind, t.tables, t.dir.Path(), ui);
    WhenModalIs<TUpdateDlog>([&](TUpdateDlog* editor) {
      // Indexed by kind; only entries 2, 3 and 8 are used.
      const char* names[] = {
          "", "", "label_editor_scf.png",       "label_editor_scheme.png", "", "",
          "", "", "label_editor_exceptions.png"};
      SaveScreenshot(editor->grab().toImage(), names[kind]);
      EXPECT_EQ(!editor->Box(1)->isHidden(), kind == 8);
      EXPECT_EQ(!editor->Box(2)->isHidden(), kind == 3);
      if (kind == 3) {
        // The text after '**' in the fixture's scheme line fills the third box.
        EXPECT_EQ(editor->Box(2)->text(), QStringLiteral("790-791"));
      }
      if (kind == 8) {
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                  QStringLiteral("Zip Code and State Abbreviation:"));
        // The fixture's exception '06390*NY' puts NY in the second box.
        EXPECT_EQ(editor->Box(1)->text(), QStringLiteral("NY"));
      }
      ButtonOf(editor, "CancelBtn")->click();
    });
    EXPECT_FALSE(ui.RunDialog(model));
  }
}

}  // namespace
}  // namespace corvant
