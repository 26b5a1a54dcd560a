// The Sort menu in the desktop program, driven through its real windows: "Load Another File?"
// on its model, and whole runs from the menu with the field dialog, "Load Another File?", the
// message boxes and the print dialog answered as they come up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QDropEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <fstream>
#include <functional>

#include "app/load_another_dialog.h"
#include "app/load_tables.h"
#include "app/sort_lists.h"
#include "common/file_io.h"
#include "qt/gui/corvant_app.h"
#include "qt/gui/loadmore_dlog.h"
#include "qt/gui/main_window.h"
#include "qt/gui/print_window.h"
#include "qt/gui/welcome_dialog.h"
#include "screenshot.h"

namespace corvant {
namespace {

TEST(TloadmoreDlogTest, ShowsTheCountAndTheButtonsOfTheModel) {
  struct Case {
    int loaded;
    const char* count;
    const char* shot;
  };
  for (const Case& c : {Case{0, "You have loaded 0 files.", "loadmore_0.png"},
                        Case{1, "You have loaded 1 file.", "loadmore_1.png"},
                        Case{3, "You have loaded 3 files.", "loadmore_3.png"}}) {
    LoadAnotherDialogModel model(c.loaded, "Start Sorting");
    TloadmoreDlog dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Another File?"));
    EXPECT_EQ(dialog.size(), QSize(320, 167));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QString::fromLatin1(c.count));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral("Choose what to do next:"));
    auto* start = dialog.findChild<QPushButton*>(QStringLiteral("startBtn"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"));
    ASSERT_NE(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn")), nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Start Sorting"));
    EXPECT_EQ(start->isEnabled(), c.loaded != 0);
    EXPECT_EQ(ok->text(), QStringLiteral("Load Another"));
    EXPECT_TRUE(ok->hasFocus());
    SaveScreenshot(dialog.grab().toImage(), c.shot);
  }
}

// Return is Load Another; the start button chooses start; Escape cancels.
TEST(TloadmoreDlogTest, ButtonsAndKeysAnswerTheModel) {
  {
    LoadAnotherDialogModel model(2, "Start Verifying");
    TloadmoreDlog dialog(model);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(model.StartChosen());
  }
  {
    LoadAnotherDialogModel model(2, "Start Verifying");
    TloadmoreDlog dialog(model);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("startBtn")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(model.StartChosen());
  }
  {
    LoadAnotherDialogModel model(2, "Start Verifying");
    TloadmoreDlog dialog(model);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

// Answers the modal windows of a run as they come up, one step each.
class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;
  ModalScript() {
    timer_.setInterval(15);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == last_ || steps_.empty()) return;
      last_ = modal;
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step(modal);
    });
    timer_.start();
  }
  void Then(Step step) { steps_.push_back(std::move(step)); }
  bool Done() const { return steps_.empty(); }

 private:
  QTimer timer_;
  QPointer<QWidget> last_;
  std::deque<Step> steps_;
};

void ClickButton(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
  ASSERT_NE(button, nullptr) << name << " in " << dialog->objectName().toStdString();
  button->click();
}

// The desktop program on a program folder whose name is not ASCII, with a list beside it.
struct SortRun {
  // listAtStart: a list of that many pieces named on the command line (none for 0).
  explicit SortRun(int listAtStart = 0) {
    QStandardPaths::setTestModeEnabled(true);
    root = QDir(tmp.path()).filePath(QStringLiteral("Prögram"));
    QDir().mkpath(root + QStringLiteral("/tables"));
    const QDir from(QStringLiteral(CORVANT_SOURCE_DIR "/tables"));
    for (const QString& name : from.entryList(QDir::Files)) {
      QFile::copy(from.filePath(name), root + QStringLiteral("/tables/") + name);
    }
    app = std::make_unique<CorvantApp>(ToFileName(root));
    app->SetQuitHandler([](int) {});
    if (listAtStart > 0) app->SortAtStart(List(QStringLiteral("given.txt"), listAtStart));
    app->Start();
    app->Welcome().Dismiss();
    EXPECT_TRUE(LoadTablesAndSettings(app->State(), app->Ui()));
    app->State().settings.prefs[4] = "t";  // sort key files,
    app->State().settings.prefs[5] = "t";  // under their own names
  }
  std::string List(const QString& name, int n) {
    const std::string path = ToFileName(QDir(root).filePath(name));
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < n; ++i) out << "P" << i << "\t78701\tTX\r\n";
    return path;
  }
  std::string File(const char* name) {
    return ToFileName(QDir(root).filePath(QString::fromUtf8(name)));
  }
  QAction* Item(const char* name) { return app->MainWindow().Item(QLatin1String(name)); }
  void ExpectIdle() {
    for (const char* name : {"Image1", "Stckr", "TopLabel", "BottomLabel", "Image2"}) {
      EXPECT_FALSE(app->MainWindow().findChild<QLabel*>(QLatin1String(name))->isVisible()) << name;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(app->MainWindow().menuBar()->isEnabled());
    EXPECT_TRUE(Item("SortOneFile")->isEnabled());
    EXPECT_EQ(app->State().pieces.zips.size(), 1u);
    EXPECT_EQ(app->State().sort.nextOutput, 1);
  }

  QTemporaryDir tmp;
  QString root;
  std::unique_ptr<CorvantApp> app;
};

// Sort Several Lists from the menu: the first file dialog cancelled (count 0, start off), a
// list with a name that is not ASCII as list 1, a list refused, a second list, then start. The
// list names are shown as they are; the sort key files land in the program folder, the report
// goes to a PDF beside the first list when no printer is installed.
TEST(SortMenuRunTest, SortSeveralListsThroughTheRealDialogs) {
  SortRun run;
  QtUi& ui = run.app->Ui();
  ui.SetUnattended(false);
  const std::string first = run.List(QStringLiteral("Müller.txt"), 150);
  const std::string second = run.List(QStringLiteral("b.txt"), 60);
  ui.setNextFileName(std::nullopt);
  ui.setNextFileName(first);
  ui.setNextFileName(run.File("missing.txt"));
  ui.setNextFileName(second);
  std::vector<QString> counts;
  std::vector<bool> startOn;
  QString captionWhileAsked;
  bool f1 = false;
  ModalScript script;
  auto more = [&](bool start) {
    return [&, start](QWidget* w) {
      counts.push_back(w->findChild<QLabel*>(QStringLiteral("Label1"))->text());
      startOn.push_back(w->findChild<QPushButton*>(QStringLiteral("startBtn"))->isEnabled());
      for (QShortcut* s : w->findChildren<QShortcut*>()) {
        if (s->key() == QKeySequence(Qt::Key_F1)) f1 = true;
      }
      if (counts.size() == 2) {
        captionWhileAsked =
            run.app->MainWindow().findChild<QLabel*>(QStringLiteral("BottomLabel"))->text();
      }
      ClickButton(w, start ? "startBtn" : "OKBtn");
    };
  };
  script.Then(more(false));                                              // 0 loaded
  script.Then([](QWidget* w) { ClickButton(w, "OKBtn"); });              // fields of Müller.txt
  script.Then(more(false));                                              // 1 loaded
  script.Then(more(false));                                              // refused: still 1
  script.Then([](QWidget* w) { ClickButton(w, "OKBtn"); });              // fields of b.txt
  script.Then(more(true));                                               // 2 loaded: start
  script.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });  // print dialog
  ui.setNextAnswer(MsgResult::Cancel);  // the refused list's message
  run.Item("SortSeveralLists")->trigger();

  EXPECT_TRUE(script.Done());
  EXPECT_EQ(counts, (std::vector<QString>{QStringLiteral("You have loaded 0 files."),
                                          QStringLiteral("You have loaded 1 file."),
                                          QStringLiteral("You have loaded 1 file."),
                                          QStringLiteral("You have loaded 2 files.")}));
  EXPECT_EQ(startOn, (std::vector<bool>{false, true, true, true}));
  EXPECT_TRUE(f1);
  EXPECT_EQ(captionWhileAsked, QStringLiteral("müller.txt"));
  ASSERT_EQ(ui.ShownMessages().size(), 1u);  // the refused list; 210 pieces asks nothing more
  EXPECT_NE(ui.ShownMessages()[0].text.find("missing.txt"), std::string::npos);
  EXPECT_EQ(TextList::ReadFile(run.File("CVPrint"))[0], "2");
  EXPECT_TRUE(FileExists(run.File("CVSort1.txt")));
  EXPECT_TRUE(FileExists(run.File("CVSort2.txt")));
  EXPECT_FALSE(FileExists(run.File("CVSort3.txt")));
  EXPECT_EQ(LastListFolder(), ToFileName(run.root));
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_TRUE(FileExists(run.File("Müller-report.pdf")));
  }
  run.ExpectIdle();
}

// Sort One List asks the too-small question; Cancel ends it with nothing printed or written.
TEST(SortMenuRunTest, TooSmallQuestionCancelled) {
  SortRun run;
  QtUi& ui = run.app->Ui();
  ui.SetUnattended(false);
  ui.setNextFileName(run.List(QStringLiteral("small.txt"), 199));
  ModalScript script;
  script.Then([](QWidget* w) { ClickButton(w, "OKBtn"); });  // fields
  script.Then([](QWidget* w) {
    SaveScreenshot(w->grab().toImage(), "too_small_question.png");
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromLatin1(kTooSmallQuestion));
    box->button(QMessageBox::Cancel)->click();
  });
  run.Item("SortOneFile")->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(FileExists(run.File("CVPrint")));
  EXPECT_FALSE(FileExists(run.File("CVSort1.txt")));
  run.ExpectIdle();
}

// The sort key file's save dialog proposes its name in the program folder as the file system
// spells it, with the dialog's options; accepting it writes the file there.
TEST(SortMenuRunTest, SortKeyFileDialogInAFolderNamedInUtf8) {
  SortRun run;
  run.app->State().settings.prefs[5] = "f";  // ask the sort key file's name
  QtUi& ui = run.app->Ui();
  ui.SetUnattended(false);
  ui.setNextFileName(run.List(QStringLiteral("big.txt"), 250));
  QString proposed;
  ModalScript script;
  script.Then([](QWidget* w) { ClickButton(w, "OKBtn"); });              // fields
  script.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });  // print dialog
  script.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    proposed = dialog->selectedFiles().value(0);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    static_cast<QDialog*>(dialog)->accept();
  });
  run.Item("SortOneFile")->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(proposed, QDir(run.root).filePath(QStringLiteral("CVSort1.txt")));
  EXPECT_TRUE(FileExists(run.File("CVSort1.txt")));
  run.ExpectIdle();
}

// The pages of a PDF that Qt wrote: one "/Type /Page" object each.
int PdfPages(const std::string& file) {
  QFile pdf(FromFileName(file));
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = pdf.readAll();
  return static_cast<int>(bytes.count("/Type /Page\n"));
}

// The screen while the report prints: the main window with the run's picture and the
// "Printing" window standing over it where it is on the screen, outlined as a window manager
// would frame it (the two wear the same colour).
QImage ScreenWhilePrinting(QWidget& main, QWidget& printing) {
  QImage screen = main.grab().toImage();
  QPainter painter(&screen);
  const QPoint at = printing.geometry().topLeft() - main.geometry().topLeft();
  painter.drawImage(at, printing.grab().toImage());
  painter.setPen(Qt::darkGray);
  painter.drawRect(QRect(at, printing.size()).adjusted(-1, -1, 0, 0));
  return screen;
}

// Sort One List of the sample list to the end: while the report prints, the "Printing" window
// counts its pages over the picture of the sort, and the PDF beside the list holds them all.
TEST(SortMenuRunTest, ReportPrintsUnderThePictureOfTheSort) {
  SortRun run;
  run.app->State().settings.prefs[4] = "f";  // no sort key file
  QtUi& ui = run.app->Ui();
  ui.SetUnattended(true);
  const std::string list = run.File("sample.txt");
  ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANT_SOURCE_DIR "/examples/sample-list.txt"),
                          FromFileName(list)));
  ui.setNextFileName(list);
  // To the PDF file that is proposed when no printer is installed, printer or not.
  const std::string pdf = run.File("sample-report.pdf");
  ui.QtPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ui.QtPrinter()->setOutputFileName(FromFileName(pdf));
  TMainWindow& window = run.app->MainWindow();
  std::vector<QString> pages;
  QImage during;
  QString captionsDuring;
  // The job lets window messages through at every page; a zero timer runs at each of them.
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    TCancelPrint* printing = ui.PrintingWindow();
    if (printing == nullptr || !printing->isVisible()) return;
    if (pages.empty() || pages.back() != printing->PageText()) {
      pages.push_back(printing->PageText());
    }
    if (during.isNull()) {
      during = ScreenWhilePrinting(window, *printing);
      SaveScreenshot(during, "main_window_printing.png");
      for (const char* name : {"TopLabel", "Stckr", "BottomLabel"}) {
        auto* label = window.findChild<QLabel*>(QLatin1String(name));
        if (label->isVisible()) captionsDuring += label->text() + QLatin1Char('|');
      }
    }
  });
  watch.start();
  run.Item("SortOneFile")->trigger();
  watch.stop();

  ASSERT_FALSE(during.isNull()) << "no \"Printing\" window while the report printed";
  // The window counted every page of the PDF, one by one.
  ASSERT_TRUE(FileExists(pdf));
  std::vector<QString> every;
  for (int page = 1; page <= PdfPages(pdf); ++page) every.push_back(QString::number(page));
  EXPECT_GT(every.size(), 1u);
  EXPECT_EQ(pages, every);
  // The picture of the sort's last pass (the ADC pass keeps the caption before it) stays up.
  EXPECT_EQ(captionsDuring, QStringLiteral("Building|A|Packages and Trays|"));
  EXPECT_FALSE(ui.PrintingWindow()->isVisible());
  run.ExpectIdle();
}

// A list dropped on the main window is sorted as Sort One List would, without the file dialog.
TEST(SortMenuRunTest, DroppedListIsSorted) {
  SortRun run;
  run.app->Ui().SetUnattended(true);
  run.app->SortDroppedList(run.List(QStringLiteral("dropped.txt"), 250));
  EXPECT_TRUE(FileExists(run.File("CVPrint")));
  EXPECT_TRUE(FileExists(run.File("CVSort1.txt")));
  EXPECT_EQ(LastListFolder(), ToFileName(run.root));
  run.ExpectIdle();
}

// A real drop event: the run begins once the event has ended (the program the file came from
// is not kept waiting through the run), and a second drop before it begins is not a second run.
// Without a printer the report is a PDF on US Letter, as the printouts are laid out.
TEST(SortMenuRunTest, DropEventSortsAfterTheEventOnLetterPaper) {
  SortRun run;
  run.app->Ui().SetUnattended(true);
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  auto drop = [&](const std::string& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(FromFileName(file))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&run.app->MainWindow(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&run.app->MainWindow(), &event);
    EXPECT_TRUE(event.isAccepted());
  };
  drop(run.List(QStringLiteral("first.txt"), 250));
  drop(run.List(QStringLiteral("second.txt"), 300));
  EXPECT_FALSE(FileExists(run.File("CVPrint")));  // not inside the drop event
  ASSERT_TRUE(QTest::qWaitFor([&] { return FileExists(run.File("CVPrint")); }, 5000));
  QTest::qWait(50);
  const TextList saved = TextList::ReadFile(run.File("CVPrint"));
  EXPECT_EQ(saved[0], "1");
  EXPECT_EQ(saved[1], "250");  // the first list only
  EXPECT_FALSE(FileExists(run.File("second-report.pdf")));
  QFile pdf(FromFileName(run.File("first-report.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_GT(bytes.count("/MediaBox [0 0 612.000000 792.000000]"), 0) << "the report is not on US Letter";
  EXPECT_EQ(bytes.count("/MediaBox [0 0 595."), 0);
  run.ExpectIdle();
}

// A list named on the command line waits for the splash to go, then is sorted like a dropped one.
TEST(SortMenuRunTest, ListGivenAtStartIsSortedOnceTheSplashHasGone) {
  SortRun run(250);
  run.app->Ui().SetUnattended(true);
  EXPECT_FALSE(FileExists(run.File("CVPrint")));  // not inside the splash's dismissal
  ASSERT_TRUE(QTest::qWaitFor([&] { return FileExists(run.File("CVPrint")); }, 5000));
  EXPECT_TRUE(FileExists(run.File("CVSort1.txt")));
  run.ExpectIdle();
  // Once only: the About box going away sorts nothing again.
  ::unlink(run.File("CVPrint").c_str());
  run.app->Welcome().SetTag(TWelcomeDlog::kAboutMode);
  run.app->Welcome().Dismiss();
  QTest::qWait(50);
  EXPECT_FALSE(FileExists(run.File("CVPrint")));
}

}  // namespace
}  // namespace corvant
