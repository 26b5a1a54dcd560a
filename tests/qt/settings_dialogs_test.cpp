// The Settings menu's dialogs on their widgets.
#include "qt/gui/settings_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/testing/scripted_ui.h"
#include "app/mailer_entry.h"
#include "common/testing/temp_dir.h"
#include "qt/gui/qt_ui.h"
#include "screenshot.h"
#include "settings/settings_dialogs.h"

namespace corvant {
namespace {

// Shows a dialog on the screen, lets it settle and keeps a picture of it.
void ShowAndShoot(QDialog& dialog, const char* name) {
  // The dialog is shown, activated and given a turn of the event loop before the grab. This lets
  // layout and focus settle, which the focus checks after it rely on.
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  SaveScreenshot(dialog.grab().toImage(), name);
}

// This is the common starting point for the mail type tests. Like each TextList here, the lists
// start with a blank at index 0, so real entries count from 1. Every rate is 0.1 except the three
// set below.
struct MailTypeSetup {
  TempDir dir;
  ScriptedUi ui;
  Settings settings;
  MailTypeSetup() {
    settings.mailType = TextList{"", "0", "0", "0", "0", "", "376", "500"};
    settings.rates = TextList{""};
    for (int line = 1; line <= kRateCount; ++line) settings.rates.Add("0.1");
    settings.rates[16] = "0.296";
    settings.rates[28] = "0.172";
    settings.rates[32] = "0.677";
  }
};

TEST(SettingsDialogsWidgetTest, MailTypeOpensOnTheMailTypeAndFollowsTheRules) {
  MailTypeSetup s;
  MailTypeDialogModel model(s.ui, s.settings.mailType, s.settings.rates, s.dir.File("m.dat"));
  // Activate() runs before the widget is built from the model.
  model.Activate();
  TMailTypeDlog dialog(model);
  ShowAndShoot(dialog, "mail_type_nonautomation.png");
  // The focus is on the type of mailing: the weight box's entry handler has not chosen the
  // weight button.
  EXPECT_EQ(QApplication::focusWidget(), dialog.MailType()->button(0));
  EXPECT_EQ(model.WtMin(), 0);
  EXPECT_EQ(dialog.WtMin()->button(0)->text(), QStringLiteral("2.9306 or less"));
  EXPECT_TRUE(dialog.PcWt()->isEnabled());

  // Choosing type 1 disables the second letter-or-flat choice, the first weight button and the
  // piece-weight box, and it changes that button's caption. processEvents lets the handlers finish
  // before the checks.
  dialog.MailType()->button(1)->click();
  QApplication::processEvents();
  ShowAndShoot(dialog, "mail_type_upgradable.png");
  EXPECT_EQ(dialog.LtrFlt()->checkedId(), 0);
  EXPECT_FALSE(dialog.LtrFlt()->button(1)->isEnabled());
  EXPECT_FALSE(dialog.WtMin()->button(0)->isEnabled());
  EXPECT_FALSE(dialog.PcWt()->isEnabled());
  EXPECT_EQ(dialog.WtMin()->button(0)->text(), QStringLiteral("2.5 or less"));

  dialog.MailType()->button(0)->click();
  // Type 0 with the second letter-or-flat choice disables the tray maximum box and gives the first
  // weight button another caption.
  dialog.LtrFlt()->button(1)->click();
  QApplication::processEvents();
  ShowAndShoot(dialog, "mail_type_flat.png");
  EXPECT_FALSE(dialog.TrayMax()->isEnabled());
  EXPECT_EQ(dialog.WtMin()->button(0)->text(), QStringLiteral("1.92 or less"));
  dialog.PcWt()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(model.WtMin(), 1);  // entering the weight box chooses the weight button
  EXPECT_EQ(dialog.WtMin()->checkedId(), 1);
  // Typed text reaches the model at once, without waiting for OK.
  QTest::keyClicks(dialog.PcWt(), QStringLiteral("3.5"));
  EXPECT_EQ(model.PcWt(), "3.5");
}

// Runs dialogs through the desktop Ui: each model on its widget, a refused OK shows it again.
void WhenModal(std::function<void(QWidget*)> step) {
  // The timer is allocated on the heap because it must outlive this function. It polls every 5 ms
  // until a modal window is up, then stops, schedules its own deletion and runs step once. A step
  // that expects another modal window must call WhenModal again.
  QTimer* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    // The timer stops before step runs, because step may open a nested modal loop in which the
    // timer would otherwise fire again.
    timer->stop();
    timer->deleteLater();
    step(modal);
  });
  timer->start();
}

// Here is the sequence. On the first showing, "12A" is typed into the tray maximum and OK is
// pressed. The model refuses it with a warning box, which is accepted, and the dialog then comes
// up a second time with the text as the user left it. Cancel ends the run. RunDialog reports
// false, and the mail type list keeps "500".
TEST(SettingsDialogsWidgetTest, MailTypeWarningShowsTheDialogAgain) {
  MailTypeSetup s;
  QtUi ui;
  MailTypeDialogModel model(ui, s.settings.mailType, s.settings.rates, s.dir.File("m.dat"));
  int shown = 0;
  std::function<void(QWidget*)> answer = [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      SaveScreenshot(box->grab().toImage(), "mail_type_warning.png");
      EXPECT_EQ(box->text(), QLatin1String(kTrayMaximumWarning));
      box->accept();
      // Each WhenModal fires once, so the handler re-arms itself before the dialog's second
      // showing.
      WhenModal(answer);
      return;
    }
    auto* dialog = qobject_cast<TMailTypeDlog*>(modal);
    ASSERT_NE(dialog, nullptr);
    ++shown;
    if (shown == 1) {
      dialog->TrayMax()->clear();
      QTest::keyClicks(dialog->TrayMax(), QStringLiteral("12A"));
      // The handler is armed before the click, because the click blocks inside the warning box's
      // modal loop.
      WhenModal(answer);
      dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    } else {
      EXPECT_EQ(dialog->TrayMax()->text(), QStringLiteral("12A"));  // as the user left it
      dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    }
  };
  WhenModal(answer);
  EXPECT_FALSE(ui.RunDialog(model));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(s.settings.mailType[7], "500");
}

// The SCF chart is indexed by the first three digits of a zip, with a blank at index 0. It marks
// only 787, the prefix of the starting zip 78701, and the same list serves as the BMC chart.
TEST(SettingsDialogsWidgetTest, MailerCaptionsFollowTheTypedZip) {
  TempDir dir;
  ScriptedUi ui;
  Settings settings;
  settings.mailer = TextList{"", "AUSTIN", "TX", "78701", "1"};
  PostalTables tables;
  TextList scf{""};
  for (int p = 1; p <= 999; ++p) scf.Add(p == 787 ? "1" : "0");
  tables.Table(PostalTable::ScfChart) = scf;
  tables.Table(PostalTable::BmcChart) = scf;
  tables.Table(PostalTable::ScfList) = TextList{"", "AUSTIN TX 787"};
  tables.Table(PostalTable::DbmcList) = TextList{"", "BMC DALLAS TX"};
  MailerDialogModel model(
      ui, settings.mailer,
      [&tables](const std::string& zip) { return MailerEntryCaptions(tables, zip); },
      dir.File("mailer.dat"));
  TMlrInfoDlog dialog(model);
  ShowAndShoot(dialog, "mailer_location.png");
  EXPECT_EQ(dialog.MlrSend()->button(1)->text(), QStringLiteral("AUSTIN TX  SCF"));
  EXPECT_EQ(dialog.MlrSend()->button(2)->text(), QStringLiteral("DALLAS TX BMC"));
  EXPECT_EQ(dialog.MlrSend()->checkedId(), 1);
  // Selecting all first makes the typed digits replace the zip instead of adding to it.
  dialog.MlrZip()->setFocus();
  dialog.MlrZip()->selectAll();
  QTest::keyClicks(dialog.MlrZip(), QStringLiteral("1234"));
  // With four digits the first caption is empty. The fifth digit makes 12345, whose prefix 123 is
  // not marked, so the caption says it does not exist while the choice stays on button 1.
  EXPECT_EQ(dialog.MlrSend()->button(1)->text(), QString());
  QTest::keyClicks(dialog.MlrZip(), QStringLiteral("5"));
  ShowAndShoot(dialog, "mailer_location_no_scf.png");
  EXPECT_EQ(dialog.MlrSend()->button(1)->text(), QStringLiteral("12345 does not exist."));
  EXPECT_EQ(dialog.MlrSend()->checkedId(), 1);
  QTest::keyClicks(dialog.MlrZip(), QStringLiteral("6"));  // at most 5 characters
  EXPECT_EQ(model.Zip(), "12345");
  dialog.MlrCity()->selectAll();
  // Lowercase typing is turned to capitals in both the field and the model.
  QTest::keyClicks(dialog.MlrCity(), QStringLiteral("round rock"));
  EXPECT_EQ(dialog.MlrCity()->text(), QStringLiteral("ROUND ROCK"));
  EXPECT_EQ(model.City(), "ROUND ROCK");
}

TEST(SettingsDialogsWidgetTest, PreferencesBoxesChangeTheModel) {
  TempDir dir;
  Settings settings;
  // Each box follows one "t" or "f" entry: Box(0) follows index 1 and Box(1) follows index 2. The
  // last entry is the id of the chosen output format.
  settings.prefs = TextList{"", "t", "f", "t", "f", "t", "1"};
  PrefsDialogModel model(settings.prefs, dir.File("prefs.dat"));
  TPrefDlog dialog(model);
  ShowAndShoot(dialog, "preferences.png");
  EXPECT_TRUE(dialog.Box(0)->isChecked());
  EXPECT_FALSE(dialog.Box(1)->isChecked());
  EXPECT_EQ(dialog.Box(2)->text(),
            QStringLiteral("Print \"Rejected and Questionable Zips\" Report."));
  EXPECT_EQ(dialog.OutFormat()->checkedId(), 1);
  dialog.Box(1)->click();
  dialog.OutFormat()->button(0)->click();
  // Accept() writes the changes back into settings.prefs: Box(1) turns index 2 to "t", and format
  // button 0 sets index 6 to "0".
  ASSERT_TRUE(model.Accept());
  EXPECT_EQ(settings.prefs, (TextList{"", "t", "t", "t", "f", "t", "0"}));
}

TEST(SettingsDialogsWidgetTest, LabelFontsOffersTheModelsFontsAndSizes) {
  TempDir dir;
  ScriptedUi ui;
  Settings settings;
  settings.fonts = TextList{"", "Arial", "11", "11", "8", "10", "10"};
  // The combo offers the current font together with the two names given, three entries in all.
  // SizeBox(n) shows entry n + 2, so SizeBox(2) shows "8" and SizeBox(4) edits the last entry.
  LabelFontsDialogModel model(ui, settings.fonts, {"Times", "Courier"}, dir.File("fonts.dat"));
  TLabelFontsDlg dialog(model);
  ShowAndShoot(dialog, "label_fonts.png");
  ASSERT_EQ(dialog.FontSelect()->count(), 3);
  EXPECT_EQ(dialog.FontSelect()->currentText(), QStringLiteral("Arial"));
  EXPECT_EQ(dialog.SizeBox(2)->text(), QStringLiteral("8"));
  // The font at index 2 goes into entry 1 on Accept(), and the final check expects it to be Times.
  dialog.FontSelect()->setCurrentIndex(2);
  dialog.SizeBox(4)->selectAll();
  QTest::keyClicks(dialog.SizeBox(4), QStringLiteral("12"));
  ASSERT_TRUE(model.Accept());
  EXPECT_EQ(settings.fonts, (TextList{"", "Times", "11", "11", "8", "10", "12"}));
}

}  // namespace
}  // namespace corvant
