// The desktop program's windows, driven offscreen: the menu, the welcome dialog in both modes,
// the closing path without tables, the command guard on the real menu, Exit, Page Setup and the
// progress picture on the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/load_tables.h"
#include "common/convert.h"
#include "common/progress_picture.h"
#include "qt/gui/corvant_app.h"
#include "qt/gui/help_window.h"
#include "qt/gui/main_window.h"
#include "qt/gui/welcome_dialog.h"
#include "screenshot.h"

namespace corvant {
namespace {

// Runs pending events, checks the condition, then waits 10 ms and repeats, so the default 3000 ms
// allows up to 300 rounds. The last check after the loop catches a condition that became true
// during the final wait. Returns false only if it never held.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 3000) {
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    QCoreApplication::processEvents();
    if (condition()) return true;
    QTest::qWait(10);
  }
  return condition();
}

// A program directory: with a copy of the shipped tables, or without any.
class ProgramDir {
 public:
  // With false the temporary directory stays empty, so the program finds no tables at all. With
  // true it copies only the plain files of the source tables folder into a "tables" subfolder;
  // subfolders are not copied and copy results are not checked.
  explicit ProgramDir(bool withTables) {
    if (!withTables) return;
    const QDir from(QStringLiteral(CORVANT_SOURCE_DIR "/tables"));
    QDir(dir_.path()).mkdir(QStringLiteral("tables"));
    for (const QString& name : from.entryList(QDir::Files)) {
      QFile::copy(from.filePath(name), dir_.filePath(QStringLiteral("tables/") + name));
    }
  }
  // Encoded with the file system's encoding for the std::string the program takes; the About test
  // turns it back with QFile::decodeName to compare the label.
  std::string Path() const { return QFile::encodeName(dir_.path()).toStdString(); }
  // Names a file inside the copied tables, so a test can rewrite or remove it before or after the
  // program starts.
  QString TablePath(const char* name) const {
    return dir_.filePath(QStringLiteral("tables/") + QLatin1String(name));
  }

 private:
  // The temporary directory and everything copied into it are removed when the ProgramDir is
  // destroyed.
  QTemporaryDir dir_;
};

// The desktop program on a program directory, answering its own message boxes and recording
// when it asks to end instead of ending the test.
struct Desktop {
  // Members are built in declaration order, so dir exists and is filled before CorvantApp receives
  // its path. They are destroyed in reverse order, so the program goes before its directory.
  explicit Desktop(bool withTables) : dir(withTables), app(dir.Path()) {
    // Unattended, the Ui shows no dialog and records each message in ShownMessages, which the
    // tests compare. The quit handler only records the exit code, so a program that asks to end
    // leaves the test process running.
    app.Ui().SetUnattended(true);
    app.SetQuitHandler([this](int code) { quitCodes.push_back(code); });
  }
  // Start alone returns before activation has run. Waiting for the splash timer to become active
  // makes sure tables are loaded and the welcome box is up before the test looks at them.
  void StartAndSettle() {
    app.Start();
    // Activation ends by starting the splash's timer.
    ASSERT_TRUE(WaitFor([&] { return app.Welcome().Timer()->isActive(); }));
  }
  // Looked up by object name each time; the tests read it as the sign that the welcome box is in
  // About mode.
  bool okShown() {
    return app.Welcome().findChild<QPushButton*>(QStringLiteral("okBtn"))->isVisible();
  }
  QTimer* timer() { return app.Welcome().Timer(); }

  ProgramDir dir;
  CorvantApp app;
  std::vector<int> quitCodes;
};

// One row of the flattened menu. Separators appear as a path ending in " / -" with no shortcut and
// enabled set to true, and submenu rows carry no shortcut.
struct MenuLine {
  std::string path;  // captions from the menu bar down, joined by " / "
  std::string shortcut;
  bool enabled;
};

// Depth-first and pre-order: a submenu's own row is written before its items, so the rows follow
// the on-screen order. For example, Exit under File becomes "&File / E&xit" with shortcut
// "Ctrl+E".
void CollectMenu(QMenu* menu, const std::string& path, std::vector<MenuLine>* out) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      out->push_back({path + " / -", "", true});
      continue;
    }
    const std::string here = path + " / " + action->text().toStdString();
    if (action->menu() != nullptr) {
      out->push_back({here, "", action->isEnabled()});
      CollectMenu(action->menu(), here, out);
    } else {
      out->push_back({here, action->shortcut().toString().toStdString(), action->isEnabled()});
    }
  }
}

// Top-level rows hold the bare caption without " / ". Each top action is assumed to own a menu,
// whose items are then collected under that caption.
std::vector<MenuLine> MenuTree(TMainWindow& window) {
  std::vector<MenuLine> lines;
  for (QAction* top : window.menuBar()->actions()) {
    lines.push_back({top->text().toStdString(), "", top->isEnabled()});
    CollectMenu(top->menu(), top->text().toStdString(), &lines);
  }
  return lines;
}

// The ten list captions, in the order used by both the Edit and the Print submenus.
const char* const kLists[] = {
    "3-Digit Sacks",  "SCF Sacks",       "Scheme Sacks",     "ADC Sacks",     "AADC Sacks",
    "DBMC Locations", "State Locations", "State Exceptions", "BMC/ASF Entry", "Non BMC/ASF Entry"};

// Counting the expected rows: 25 fixed rows, the 10 edit items, the Print Postal Lists row, the 10
// print items and 6 tail rows, 52 in all.
TEST(MainWindowTest, MenuHasEveryItemInOrderWithShortcutsSeparatorsAndOnlyBuiltCommandsEnabled) {
  Desktop desktop(true);
  std::vector<MenuLine> expected = {
      {"&File", "", true},
      {"&File / Page Setup", "", true},
      {"&File / Print Tray and Sack Labels", "Ctrl+P", true},
      {"&File / Reprint Last Sort Report", "", true},
      {"&File / Pre&view Before Printing", "", true},
      {"&File / -", "", true},
      {"&File / E&xit", "Ctrl+E", true},
      {"&Sort", "", true},
      {"&Sort / Sort One List", "Ctrl+S", true},
      {"&Sort / Sort Several Lists", "", true},
      {"&Sort / -", "", true},
      {"&Sort / Verify W/O Sorting", "Ctrl+V", true},
      {"&Sort / Verify Several Lists", "", true},
      {"Se&ttings", "", true},
      {"Se&ttings / Mail Type", "", true},
      {"Se&ttings / Mailer Location", "", true},
      {"Se&ttings / Preferences", "", true},
      {"Se&ttings / Set Label Fonts", "", true},
      {"&Rates", "", true},
      {"&Rates / Regular Rates", "", true},
      {"&Rates / Nonprofit Rates", "", true},
      {"&Rates / -", "", true},
      {"&Rates / Print Rate Charts", "", true},
      {"Postal &Lists", "", true},
      {"Postal &Lists / Edit Postal Lists", "", true},
  };
  // Each list's edit item sits under the Edit Postal Lists submenu, in kLists order.
  for (const char* list : kLists) {
    expected.push_back({std::string("Postal &Lists / Edit Postal Lists / ") + list, "", true});
  }
  expected.push_back({"Postal &Lists / Print Postal Lists", "", true});
  // The same ten captions again, now under Print Postal Lists.
  for (const char* list : kLists) {
    expected.push_back({std::string("Postal &Lists / Print Postal Lists / ") + list, "", true});
  }
  const std::vector<MenuLine> tail = {
      {"Postal &Lists / Auto-Update Postal Lists", "", true},
      {"&Help", "", true},
      {"&Help / &Contents", "", true},
      {"&Help / &Topic Search", "", true},
      {"&Help / -", "", true},
      {"&Help / &About", "", true},
  };
  expected.insert(expected.end(), tail.begin(), tail.end());

  const std::vector<MenuLine> actual = MenuTree(desktop.app.MainWindow());
  // The sizes are compared first, so the index loop below never reads past either vector. Each
  // mismatch reports its index or path.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].path, expected[i].path) << i;
    EXPECT_EQ(actual[i].shortcut, expected[i].shortcut) << expected[i].path;
    EXPECT_EQ(actual[i].enabled, expected[i].enabled) << expected[i].path;
  }
}

// Item finds an action by its object name. Captions are compared with their & mnemonics, exactly
// as set on the action.
TEST(MainWindowTest, ItemsCarryTheProgramsNames) {
  Desktop desktop(true);
  struct Case {
    const char* name;
    const char* caption;
  };
  const Case cases[] = {
      {"PageSetup", "Page Setup"},
      {"PntLabels", "Print Tray and Sack Labels"},
      {"Reprint", "Reprint Last Sort Report"},
      {"Exit", "E&xit"},
      {"SortOneFile", "Sort One List"},
      {"SortSeveralLists", "Sort Several Lists"},
      {"VerifyWOSorting", "Verify W/O Sorting"},
      {"VerifySeveralLists", "Verify Several Lists"},
      {"MailType1", "Mail Type"},
      {"MailerInformation", "Mailer Location"},
      {"Preferences", "Preferences"},
      {"SetLabelFonts1", "Set Label Fonts"},
      {"RegularRates", "Regular Rates"},
      {"NonprofitRates", "Nonprofit Rates"},
      {"PrintRateCharts", "Print Rate Charts"},
      {"EditTDigitSacks", "3-Digit Sacks"},
      {"EditSCFSacks", "SCF Sacks"},
      {"EditSchemeSacks", "Scheme Sacks"},
      {"EditADCSacks", "ADC Sacks"},
      {"EditAADCSacks", "AADC Sacks"},
      {"EditDBMCEntryPoints", "DBMC Locations"},
      {"EditStateLocations", "State Locations"},
      {"EditStateExceptions", "State Exceptions"},
      {"EditBMCASFEntry", "BMC/ASF Entry"},
      {"EditNonBMCASFEntry", "Non BMC/ASF Entry"},
      {"Pnt3DigitSacks", "3-Digit Sacks"},
      {"PntSCFSacks", "SCF Sacks"},
      {"PntSchemeSacks", "Scheme Sacks"},
      {"PntADCSacks", "ADC Sacks"},
      {"PntAADCSacks", "AADC Sacks"},
      {"PntDBMCEntryPoints", "DBMC Locations"},
      {"PntStateLocations", "State Locations"},
      {"PntStateExceptions", "State Exceptions"},
      {"PntBMCASFEntry", "BMC/ASF Entry"},
      {"PntNonBMCASFEntry", "Non BMC/ASF Entry"},
      {"ImportUpdateFile", "Auto-Update Postal Lists"},
      {"Contents1", "&Contents"},
      {"TopicSearch1", "&Topic Search"},
      {"About1", "&About"},
  };
  for (const Case& c : cases) {
    // A missing name stops the test here, before text() would be called on a null pointer.
    QAction* item = desktop.app.MainWindow().Item(QLatin1String(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->text(), QLatin1String(c.caption)) << c.name;
  }
  // Edit and print submenus differ only in their item names.
  EXPECT_NE(desktop.app.MainWindow().Item(QStringLiteral("EditSCFSacks")),
            desktop.app.MainWindow().Item(QStringLiteral("PntSCFSacks")));
}

// After start-up the window has its title and fixed size. All five progress labels exist but stay
// hidden until a command shows them.
TEST(MainWindowTest, WindowIsCorvantAndItsClientAreaEmptyUntilARun) {
  Desktop desktop(true);
  TMainWindow& window = desktop.app.MainWindow();
  desktop.StartAndSettle();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvant"));
  EXPECT_EQ(window.size(), QSize(445, 300));
  for (const char* name : {"Image1", "Stckr", "TopLabel", "BottomLabel", "Image2"}) {
    QLabel* control = window.findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_FALSE(control->isVisible()) << name;
  }
}

// AttachCommand puts the lambda in place of the Sort One List command, so triggering the item runs
// it through the program's normal command path. The image grabbed inside is kept in during so it
// can be checked after the command ends.
TEST(MainWindowTest, ARunsPictureReachesTheWindowAndIsGoneAfterTheCommand) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  desktop.app.Welcome().Dismiss();
  TMainWindow& window = desktop.app.MainWindow();
  QLabel* image2 = window.findChild<QLabel*>(QStringLiteral("Image2"));
  QLabel* sticker = window.findChild<QLabel*>(QStringLiteral("Stckr"));
  QImage during;
  desktop.app.AttachCommand("SortOneFile", [&] {
    Ui& ui = desktop.app.Ui();
    // Reading: the page picture, filled black inside its light yellow edge.
    ClearProgressPicture(ui.Progress());
    ShowDocumentJob(ui, "Reading", "list.txt");
    // A pacer over a single step, started at once so the page picture is drawn before Image1 is
    // read.
    ProgressPacer(ui, 1).Start();
    const QImage page = window.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();
    EXPECT_EQ(page.pixel(40, 50) & 0xffffff, 0u);
    EXPECT_EQ(page.pixel(5, 5) & 0xffffff, 0xf0f0f0u);
    EXPECT_EQ(page.pixel(20, 50) & 0xffffff, 0xffff80u);
    SaveScreenshot(window.grab().toImage(), "main_window_reading.png");

    // The picture is cleared again so the second stage starts from an empty picture.
    ClearProgressPicture(ui.Progress());
    ui.Progress().SetTopLabel("Building");
    ui.Progress().SetBottomLabel("Packages and Trays");
    ShowPassLetter(ui.Progress(), "D", kRed);
    // Only these three parts are switched on here. Image2 and Stckr are checked as visible below
    // without this loop touching them.
    for (auto part : {ProgressPart::TopLabel, ProgressPart::Image1, ProgressPart::BottomLabel}) {
      ui.Progress().SetVisible(part, true);
    }
    // Five steps with three advanced leaves two to go; the check after the command reads three
    // letters and two trays from this state.
    ProgressPacer pacer(ui, 5);
    pacer.Start();
    pacer.Advance(3);
    EXPECT_TRUE(image2->isVisible());
    EXPECT_TRUE(sticker->isVisible());
    EXPECT_EQ(sticker->text(), QStringLiteral("D"));
    during = window.grab().toImage();
    SaveScreenshot(during, "main_window_run.png");
  });
  // The checks that follow expect the command to have run and finished by the time trigger
  // returns.
  window.Item(QStringLiteral("SortOneFile"))->trigger();
  // Three letters and two trays: black envelopes on the button face where the letters stand.
  const QImage steps = image2->pixmap().toImage();
  EXPECT_EQ(steps.pixel(120, 40) & 0xffffff, 0u);
  EXPECT_EQ(steps.pixel(190, 190) & 0xffffff, 0xf0f0f0u);
  EXPECT_FALSE(during.isNull());
  // When the command ends, every progress label is hidden again, whatever the command showed.
  for (const char* name : {"Image1", "Stckr", "TopLabel", "BottomLabel", "Image2"}) {
    EXPECT_FALSE(window.findChild<QLabel*>(QLatin1String(name))->isVisible()) << name;
  }
}

// The lambda records the menu, action and cursor state while the command runs. It then changes the
// state and raises an error through StrToInt, so the test can see how the program cleans up after
// a failing command.
TEST(CommandGuardTest, MenuIsDisabledDuringACommandAndRestoredAfterAnError) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  TMainWindow& window = desktop.app.MainWindow();
  std::vector<QString> enabledDuring;
  bool cursorBusyDuring = false, menuBarEnabledDuring = true;
  desktop.app.AttachCommand("Reprint", [&] {
    menuBarEnabledDuring = window.menuBar()->isEnabled();
    // Every enabled action that is not a separator is recorded; an empty list means the guard
    // switched off each item for the duration of the command.
    for (QAction* a : window.findChildren<QAction*>()) {
      if (a->isEnabled() && !a->isSeparator()) enabledDuring.push_back(a->objectName());
    }
    cursorBusyDuring = QApplication::overrideCursor() != nullptr &&
                       QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    // This zip is expected to be gone afterwards, since zips must equal {0} once the error has
    // been handled.
    desktop.app.State().pieces.zips.push_back(12345);
    // The second character is the letter O, not a zero, so the text is not a number; the expected
    // message quotes it.
    StrToInt("7O");
  });
  // Every item has its command now; one switched off stands for an item that is off.
  window.Item(QStringLiteral("MailType1"))->setEnabled(false);
  window.Item(QStringLiteral("Reprint"))->trigger();
  EXPECT_EQ(enabledDuring, std::vector<QString>{});
  EXPECT_FALSE(menuBarEnabledDuring);
  EXPECT_TRUE(cursorBusyDuring);
  // Exactly one message, the error, with an OK button.
  ASSERT_EQ(desktop.app.Ui().ShownMessages().size(), 1u);
  EXPECT_EQ(desktop.app.Ui().ShownMessages()[0],
            (ShownMessage{MsgKind::Error, "'7O' is not a valid number.", MsgButtons::Ok}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(desktop.app.State().pieces.zips, std::vector<int>{0});
  EXPECT_TRUE(window.menuBar()->isEnabled());
  // Each item is back as it was: the attached one on, the one that was off still off.
  EXPECT_TRUE(window.Item(QStringLiteral("Reprint"))->isEnabled());
  EXPECT_TRUE(window.Item(QStringLiteral("About1"))->isEnabled());
  EXPECT_FALSE(window.Item(QStringLiteral("MailType1"))->isEnabled());
}

// close() called while a command is running must return false, and no exit code may be recorded.
TEST(CommandGuardTest, ClosingTheWindowDuringARunIsRefused) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  bool closed = true;
  desktop.app.AttachCommand("Reprint", [&] { closed = desktop.app.MainWindow().close(); });
  desktop.app.MainWindow().Item(QStringLiteral("Reprint"))->trigger();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(desktop.quitCodes.empty());
}

// In start-up mode the tables are loaded (more than 999 three-digit chart entries), a 5000 ms
// timer runs, OK and the directory label are hidden, and no message is shown.
TEST(WelcomeTest, StartUpModeLoadsTheTablesRunsTheTimerAndHidesOk) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  TWelcomeDlog& welcome = desktop.app.Welcome();
  EXPECT_EQ(welcome.windowTitle(), QStringLiteral("Welcome"));
  EXPECT_EQ(welcome.size(), QSize(388, 158));
  EXPECT_EQ(welcome.findChild<QLabel*>(QStringLiteral("TitleLabel"))->text(),
            QStringLiteral("Corvant for Windows"));
  EXPECT_EQ(welcome.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
            QStringLiteral("Version " CORVANT_VERSION));
  EXPECT_EQ(welcome.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().size(), QSize(67, 70));
  EXPECT_EQ(welcome.Tag(), TWelcomeDlog::kStartUpMode);
  EXPECT_TRUE(welcome.isVisible());
  EXPECT_TRUE(desktop.timer()->isActive());
  EXPECT_EQ(desktop.timer()->interval(), 5000);
  EXPECT_FALSE(desktop.okShown());
  EXPECT_FALSE(welcome.findChild<QLabel*>(QStringLiteral("DirLabel"))->isVisible());
  EXPECT_FALSE(desktop.app.State().tablesLoadFailed);
  EXPECT_GT(desktop.app.State().tables.ThreeDigitChart().Count(), 999);
  EXPECT_TRUE(desktop.app.Ui().ShownMessages().empty());
  SaveScreenshot(welcome.grab().toImage(), "welcome_startup.png");
}

// Click, character key and timer each dismiss the splash; the program stays.
TEST(WelcomeTest, ClickKeyAndTimerDismissTheSplash) {
  // Each way is tried on a fresh Desktop. The timer way emits the timeout signal directly instead
  // of waiting the full 5 s.
  const std::vector<std::pair<const char*, std::function<void(TWelcomeDlog&)>>> ways = {
      {"click", [](TWelcomeDlog& w) { QTest::mouseClick(&w, Qt::LeftButton); }},
      {"key", [](TWelcomeDlog& w) { QTest::keyClick(&w, Qt::Key_A); }},
      {"timer", [](TWelcomeDlog& w) { QMetaObject::invokeMethod(w.Timer(), "timeout"); }},
  };
  for (const auto& [name, dismiss] : ways) {
    // Failures inside the loop are labelled with the way being tried.
    SCOPED_TRACE(name);
    Desktop desktop(true);
    desktop.StartAndSettle();
    dismiss(desktop.app.Welcome());
    EXPECT_FALSE(desktop.app.Welcome().isVisible());
    EXPECT_FALSE(desktop.timer()->isActive());
    EXPECT_TRUE(desktop.quitCodes.empty());
  }
}

// The splash is dismissed first, so About is then opened from the menu on an already running
// program.
TEST(WelcomeTest, AboutModeShowsOkRunsNoTimerAndReloadsTheTablesEachTime) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  TWelcomeDlog& welcome = desktop.app.Welcome();
  QTest::mouseClick(&welcome, Qt::LeftButton);
  ASSERT_FALSE(welcome.isVisible());

  // Changed on disk after start-up: About picks it up.
  QFile prefs(desktop.dir.TablePath("prefs.dat"));
  ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
  // Seven CRLF lines, the first empty: index 0 is empty, 1 to 4 are "f", 5 is "t" and 6 is "1". So
  // prefs[6] reads "1" only if About reloaded the file.
  prefs.write("\r\nf\r\nf\r\nf\r\nf\r\nt\r\n1\r\n");
  prefs.close();
  desktop.app.MainWindow().Item(QStringLiteral("About1"))->trigger();
  // About shows asynchronously, so the test waits for OK to appear instead of checking right after
  // trigger.
  ASSERT_TRUE(WaitFor([&] { return desktop.okShown(); }));
  EXPECT_EQ(welcome.Tag(), TWelcomeDlog::kAboutMode);
  EXPECT_FALSE(desktop.timer()->isActive());
  EXPECT_EQ(desktop.app.State().settings.prefs[6], "1");
  // The About box names the program directory in use (the splash does not).
  QLabel* dir = welcome.findChild<QLabel*>(QStringLiteral("DirLabel"));
  EXPECT_TRUE(dir->isVisible());
  // The label shows a prefix and the decoded program directory; the tool tip holds the path alone.
  EXPECT_EQ(dir->text(), QStringLiteral("Program directory: ") +
                             QFile::decodeName(desktop.dir.Path().c_str()));
  EXPECT_EQ(dir->toolTip(), QFile::decodeName(desktop.dir.Path().c_str()));
  SaveScreenshot(welcome.grab().toImage(), "welcome_about.png");
  // A long one is cut in the middle, to the label's width; the whole of it is its tool tip.
  const QString longDir =
      QStringLiteral("/home/margaret.featherstonehaugh/.local/share/corvant/and/further/down");
  // Too long for the label: the text keeps its start and its end and fits the label's width, while
  // the tool tip keeps the whole path.
  welcome.SetProgramDir(longDir);
  EXPECT_TRUE(dir->text().startsWith(QStringLiteral("Program directory: /home")));
  EXPECT_TRUE(dir->text().endsWith(QStringLiteral("down")));
  EXPECT_LE(dir->fontMetrics().horizontalAdvance(dir->text()), dir->width());
  EXPECT_EQ(dir->toolTip(), longDir);
  SaveScreenshot(welcome.grab().toImage(), "welcome_about_long_dir.png");

  // OK hides the box without asking the program to end.
  welcome.findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
  EXPECT_FALSE(welcome.isVisible());
  EXPECT_TRUE(desktop.quitCodes.empty());
  // It stays in About mode.
  desktop.app.MainWindow().Item(QStringLiteral("About1"))->trigger();
  ASSERT_TRUE(WaitFor([&] { return desktop.okShown(); }));
  EXPECT_FALSE(desktop.timer()->isActive());
}

TEST(WelcomeTest, AboutWhileTheSplashIsUpTurnsItIntoTheAboutBox) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  // Prefs is emptied in memory. A count above 6 afterwards shows that About's activation read it
  // again from disk.
  desktop.app.State().settings.prefs.Lines().clear();  // reloaded from disk by the activation
  desktop.app.MainWindow().Item(QStringLiteral("About1"))->trigger();
  ASSERT_TRUE(WaitFor([&] { return desktop.okShown(); }));
  EXPECT_FALSE(desktop.timer()->isActive());
  EXPECT_GT(desktop.app.State().settings.prefs.Count(), 6);
  // The splash is not replaced: the same visible box now has OK and no timer.
  EXPECT_TRUE(desktop.app.Welcome().isVisible());
}

// With no tables, the error is shown with a Cancel button. The splash and its timer still run, and
// the program ends with code 0 only once the splash is dismissed, here by the Space key, which
// also leaves the main window hidden.
TEST(StartUpFailureTest, WithoutTablesTheMessageIsShownAndDismissingEndsTheProgram) {
  Desktop desktop(false);
  desktop.app.Start();
  // The message comes first and the timer after it, so the two waits follow that order.
  ASSERT_TRUE(WaitFor([&] { return !desktop.app.Ui().ShownMessages().empty(); }));
  ASSERT_TRUE(WaitFor([&] { return desktop.timer()->isActive(); }));
  const std::vector<ShownMessage> expected = {
      {MsgKind::Error,
       "The directories probably were not created properly when you unzipped the corvant.zip "
       "file. Corvant will close. Please read the CVREADME.txt file.",
       MsgButtons::Cancel}};
  EXPECT_EQ(desktop.app.Ui().ShownMessages(), expected);
  EXPECT_TRUE(desktop.app.State().tablesLoadFailed);
  EXPECT_FALSE(desktop.okShown());
  EXPECT_TRUE(desktop.quitCodes.empty());  // not before the splash goes
  QTest::keyClick(&desktop.app.Welcome(), Qt::Key_Space);
  EXPECT_EQ(desktop.quitCodes, std::vector<int>{0});
  EXPECT_FALSE(desktop.app.MainWindow().isVisible());
}

// Each block has its own Desktop, so the second starts clean after the first has recorded its
// exit.
TEST(StartUpFailureTest, TheTimerEndsTheProgramAndAboutModeWaitsWithoutOk) {
  {
    Desktop desktop(false);
    desktop.app.Start();
    ASSERT_TRUE(WaitFor([&] { return desktop.timer()->isActive(); }));
    // Without tables, the splash timer's timeout alone ends the program with code 0.
    QMetaObject::invokeMethod(desktop.timer(), "timeout");
    EXPECT_EQ(desktop.quitCodes, std::vector<int>{0});
  }
  {
    // Tables removed while the program runs: the next About cannot load them.
    Desktop desktop(true);
    desktop.StartAndSettle();
    desktop.app.Welcome().Dismiss();
    // Removing this table after a good start makes the next About's reload fail. The box then has
    // no OK and no timer, and the click that dismisses it ends the program.
    ASSERT_TRUE(QFile::remove(desktop.dir.TablePath("tdchrt.dat")));
    desktop.app.MainWindow().Item(QStringLiteral("About1"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return desktop.app.State().tablesLoadFailed; }));
    EXPECT_FALSE(desktop.okShown());
    EXPECT_FALSE(desktop.timer()->isActive());
    EXPECT_TRUE(desktop.quitCodes.empty());
    QTest::mouseClick(&desktop.app.Welcome(), Qt::LeftButton);
    EXPECT_EQ(desktop.quitCodes, std::vector<int>{0});
  }
}

// A missing rates.dat is named in a message but is not counted as a failed table load, so
// dismissing the splash leaves the program running.
TEST(StartUpFailureTest, AnotherMissingFileIsNamedAndTheProgramStays) {
  Desktop desktop(true);
  ASSERT_TRUE(QFile::remove(desktop.dir.TablePath("rates.dat")));
  desktop.StartAndSettle();
  ASSERT_EQ(desktop.app.Ui().ShownMessages().size(), 1u);
  EXPECT_NE(desktop.app.Ui().ShownMessages()[0].text.find("rates.dat"), std::string::npos);
  EXPECT_FALSE(desktop.app.State().tablesLoadFailed);
  QTest::mouseClick(&desktop.app.Welcome(), Qt::LeftButton);
  EXPECT_TRUE(desktop.quitCodes.empty());
}

TEST(ExitTest, ExitAndClosingTheWindowEndTheProgramWithZeroAndCloseTheHelp) {
  // Each way of ending the program is tried on a fresh Desktop.
  const std::vector<std::pair<const char*, std::function<void(Desktop&)>>> ways = {
      {"Exit item", [](Desktop& d) { d.app.MainWindow().Item(QStringLiteral("Exit"))->trigger(); }},
      {"Ctrl+E",
       [](Desktop& d) { QTest::keyClick(&d.app.MainWindow(), Qt::Key_E, Qt::ControlModifier); }},
      {"close box", [](Desktop& d) { d.app.MainWindow().close(); }},
  };
  for (const auto& [name, end] : ways) {
    SCOPED_TRACE(name);
    Desktop desktop(true);
    desktop.StartAndSettle();
    desktop.app.Welcome().Dismiss();
    // The window is activated before the help is opened, so the Ctrl+E key press reaches the main
    // window's shortcut.
    desktop.app.MainWindow().activateWindow();
    ASSERT_TRUE(WaitFor([&] { return desktop.app.MainWindow().isActiveWindow(); }));
    // The help window is opened first, so the test can check that ending the program closes it
    // too.
    ShowHelpTopic(1);
    ASSERT_NE(OpenHelpWindow(), nullptr);
    end(desktop);
    EXPECT_EQ(desktop.quitCodes, std::vector<int>{0});
    EXPECT_EQ(OpenHelpWindow(), nullptr);
  }
}

// Unattended mode is turned off so the Page Setup dialog really appears. The zero-delay timer then
// runs inside the dialog's modal loop, records its printer and rejects it. If no dialog is up,
// seen stays null and the check fails.
TEST(PageSetupTest, RunsThePageSetupDialogOnTheProgramsPrinter) {
  Desktop desktop(true);
  desktop.StartAndSettle();
  desktop.app.Welcome().Dismiss();
  // A person is at the screen: an unattended Ui shows no dialog at all.
  desktop.app.Ui().SetUnattended(false);
  QPrinter* seen = nullptr;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen = dialog->printer();
    dialog->reject();
  });
  desktop.app.MainWindow().Item(QStringLiteral("PageSetup"))->trigger();
  EXPECT_EQ(seen, &desktop.app.Printer());
  // The Page Setup item is enabled again once the command has returned.
  EXPECT_TRUE(desktop.app.MainWindow().Item(QStringLiteral("PageSetup"))->isEnabled());
}

}  // namespace
}  // namespace corvant
