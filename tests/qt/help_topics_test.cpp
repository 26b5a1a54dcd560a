// F1 and the Help button of every dialog a command shows land on the dialog's own help page,
// and that page is there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/load_another_dialog.h"
#include "app/load_tables.h"
#include "app/mailer_entry.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "input/list_reader.h"
#include "input/verify_dialog_model.h"
#include "qt/gui/help_window.h"
#include "qt/gui/print_window.h"
#include "qt/gui/qt_ui.h"
#include "settings/rate_dialogs.h"
#include "settings/settings_dialogs.h"
#include "tables/postal_editor.h"

namespace corvant {
namespace {

// The help page the viewer shows, or the empty text when it is not open.
QString ShownPage() {
  // Returns only the file name of the shown source, for example "topic20.html", or an empty string
  // when the viewer is missing or hidden.
  HelpWindow* help = OpenHelpWindow();
  if (help == nullptr || !help->isVisible()) return {};
  return QFileInfo(help->Browser()->source().toLocalFile()).fileName();
}

// Calls step once a modal dialog is up.
void WhenModal(std::function<void(QWidget*)> step) {
  // The poll function is held by a shared_ptr it captures itself, which keeps it alive between
  // timer calls. Once step has run, assigning nullptr to it breaks that cycle.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [step, poll] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      step(modal);
      *poll = nullptr;
      return;
    }
    QTimer::singleShot(5, *poll);
  };
  // The first check is deferred to the event loop, so WhenModal must be called before RunDialog
  // and then fires inside the dialog's modal loop.
  QTimer::singleShot(0, *poll);
}

// What pressing F1 and Help in a dialog showed; the dialog is then cancelled.
struct Shown {
  // The form name comes from the modal's object name, and byF1 and byButton hold page names from
  // ShownPage.
  QString form, byF1, byButton;
  bool hasButton = false;
};

// Help is closed before each press, so a page still open from an earlier case cannot be counted.
// The modal is activated so the F1 key press reaches it. Cancelling ends RunDialog, whose result
// is not used here.
Shown PressHelpIn(QtUi& ui, DialogModel& model) {
  Shown shown;
  WhenModal([&shown](QWidget* modal) {
    shown.form = modal->objectName();
    CloseHelp();
    modal->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
    QTest::keyClick(modal, Qt::Key_F1);
    shown.byF1 = ShownPage();
    CloseHelp();
    if (auto* help = modal->findChild<QPushButton*>(QStringLiteral("HelpBtn"))) {
      shown.hasButton = true;
      help->click();
      shown.byButton = ShownPage();
      CloseHelp();
    }
    if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("CancelBtn"))) {
      cancel->click();
    } else {
      // Without a CancelBtn, the modal is assumed to be a QDialog and is rejected.
      qobject_cast<QDialog*>(modal)->reject();
    }
  });
  ui.RunDialog(model);
  return shown;
}

// The shipped tables and settings in a folder of the test's own.
struct Program {
  // dir is declared before state, so the folder exists when AppState takes its path. The tables
  // are copied in afterwards, in the constructor body.
  TempDir dir;
  AppState state{dir.Path()};
  ScriptedUi loadUi;
  Program() {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    // A failed load is reported, but the test still goes on.
    EXPECT_TRUE(LoadTablesAndSettings(state, loadUi));
  }
};

TEST(HelpTopicsTest, F1AndTheHelpButtonOfEveryDialogShowItsTopic) {
  SetHelpDirectory(QStringLiteral(CORVANT_SOURCE_DIR "/help"));
  Program p;
  Settings& settings = p.state.settings;
  QtUi ui;
  const std::string list = CORVANT_SOURCE_DIR "/examples/sample-list.txt";
  ListFields fields;
  fields.zipField = 4;
  fields.cityField = 2;
  fields.stateField = 3;

  struct Case {
    std::unique_ptr<DialogModel> model;
    const char* form;
    int topic;
    bool helpButton;
  };
  std::vector<Case> cases;
  // Each case takes ownership of its model through unique_ptr. helpButton defaults to true; only
  // the load-another dialog passes false.
  auto add = [&cases](DialogModel* model, const char* form, int topic, bool helpButton = true) {
    cases.push_back(Case{std::unique_ptr<DialogModel>(model), form, topic, helpButton});
  };
  add(new VerifyDialogModel(ui, std::string(kTabDelimited), list, 982, 5, fields), "TVerifyDlog",
      20);
  add(new LoadAnotherDialogModel(1, "Start Sorting"), "TloadmoreDlog", 20, false);
  add(new MailTypeDialogModel(ui, settings.mailType, settings.rates, p.dir.File("m.dat")),
      "TMailTypeDlog", 7);
  add(new MailerDialogModel(
          ui, settings.mailer,
          [&p](const std::string& zip) { return MailerEntryCaptions(p.state.tables, zip); },
          p.dir.File("mlr.dat")),
      "TMlrInfoDlog", 10);
  add(new PrefsDialogModel(settings.prefs, p.dir.File("p.dat")), "TPrefDlog", 15);
  add(new LabelFontsDialogModel(ui, settings.fonts, {"Arial", "Courier"}, p.dir.File("f.dat")),
      "TLabelFontsDlg", 23);
  for (int n = 1; n <= 6; ++n) {
    static const char* const forms[] = {"TrateDlog1", "TrateDlog2", "TrateDlog3",
                                        "TrateDlog4", "TrateDlog5", "TrateDlog6"};
    // All six rate dialogs share topic 30 but have their own form names.
    add(new RateDialogModel(n, settings.rates), forms[n - 1], 30);
  }
  add(new LabelEditorModel(1, p.state.tables, p.state.dataDir, ui), "TUpdateDlog", 35);
  add(new ZipCodesDialogModel(1, 1, p.state.tables, p.state.dataDir, ui), "TEditZipsDlog", 35);

  for (Case& c : cases) {
    SCOPED_TRACE(c.form);
    // The model's topic must equal the expected number, whose page "topic<N>.html" must then be
    // shown by both F1 and the Help button.
    EXPECT_EQ(c.model->HelpTopic(), c.topic);
    const Shown shown = PressHelpIn(ui, *c.model);
    const QString page = QStringLiteral("topic%1.html").arg(c.topic);
    EXPECT_EQ(shown.form, QLatin1String(c.form));
    EXPECT_EQ(shown.byF1, page);
    EXPECT_EQ(shown.hasButton, c.helpButton);
    if (shown.hasButton) {
      EXPECT_EQ(shown.byButton, page);
    }
  }
}

TEST(HelpTopicsTest, F1InThePrintDialogShowsThePrintingTopic) {
  SetHelpDirectory(QStringLiteral(CORVANT_SOURCE_DIR "/help"));
  TempDir dir;
  // Output goes to a PDF in the temporary folder, so no real printer is needed.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.File("out.pdf")));
  PrintDialogSettings settings;
  QString byF1;
  WhenModal([&byF1](QWidget* modal) {
    modal->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
    QTest::keyClick(modal, Qt::Key_F1);
    byF1 = ShownPage();
    CloseHelp();
    qobject_cast<QDialog*>(modal)->reject();
  });
  // The rejected dialog makes RunQtPrintDialog return false.
  EXPECT_FALSE(RunQtPrintDialog(printer, settings, nullptr));
  EXPECT_EQ(byF1, QStringLiteral("topic%1.html").arg(kPrintingHelpTopic));
}

}  // namespace
}  // namespace corvant
