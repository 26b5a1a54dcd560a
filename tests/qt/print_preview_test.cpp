// The print preview of the desktop program: chosen in the menu and kept in the user's settings,
// it shows every page of a printout as the drawing code laid it out, and prints from there.
#include "qt/gui/print_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../cli/shell_run.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/temp_dir.h"
#include "qt/gui/corvant_app.h"
#include "qt/gui/help_window.h"
#include "qt/gui/main_window.h"
#include "qt/gui/print_window.h"
#include "screenshot.h"

namespace corvant {
namespace {

// A saved sort of one list with n trays to the same destination: 8 labels to a page.
std::string SavedTrays(int n) {
  std::string saved =
      "1\r\n9000\r\n0\r\nRNAL\r\nSTD LTRS\r\n0\r\n1\r\n" + std::to_string(n + 1) + "\r\n";
  for (int i = 0; i < n; ++i) {
    saved += "AUSTIN TX 787" + std::to_string(10 + i) + "\r\n376\r\nNone\r\nBasic\r\n";
  }
  return saved + "9000\r\n0\r\n";
}

// The desktop program on a copy of the shipped tables, its user settings in a folder of the test.
struct PreviewFixture {
  TempDir dir;
  std::unique_ptr<CorvantApp> app;
  PreviewFixture() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(dir.File("config")));
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    app = std::make_unique<CorvantApp>(dir.Path());
    app->Ui().SetUnattended(true);
    LoadTablesAndSettings(app->State(), app->Ui());
    app->Printer().setOutputFormat(QPrinter::PdfFormat);
    app->Printer().setOutputFileName(QString::fromStdString(dir.File("printed.pdf")));
  }
  ~PreviewFixture() { SetPreviewBeforePrinting(false); }
  QAction* Item(const char* name) { return app->MainWindow().Item(QLatin1String(name)); }
  QAction* Choice() {
    return app->MainWindow().findChild<QAction*>(QStringLiteral("PreviewBeforePrinting"));
  }
};

// Runs what() while the preview is up, then closes it (if what() did not).
void WhenPreviewShows(const std::function<void(QPrintPreviewDialog&)>& what) {
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [what, poll] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(10, *poll);
      return;
    }
    what(*dialog);
    if (dialog->isVisible()) dialog->reject();
  };
  QTimer::singleShot(0, *poll);
}

int PdfPages(const std::string& pdf) {
  const ShellRun info = Shell("pdfinfo '" + pdf + "' 2>&1");
  const auto at = info.out.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.out.substr(at + 6));
}

TEST(PrintPreviewTest, TheMenuChoiceIsKeptInTheUserSettings) {
  PreviewFixture f;
  QAction* choice = f.Choice();
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->isCheckable());
  EXPECT_FALSE(choice->isChecked());
  EXPECT_FALSE(PreviewBeforePrinting());
  choice->trigger();
  EXPECT_TRUE(PreviewBeforePrinting());
  // A program started later shows the choice as it was left.
  CorvantApp again(f.dir.Path());
  QAction* later = again.MainWindow().findChild<QAction*>(QStringLiteral("PreviewBeforePrinting"));
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(later->isChecked());
}

TEST(PrintPreviewTest, LabelsArePreviewedPageByPageAndNothingIsPrintedOnClose) {
  PreviewFixture f;
  f.Choice()->setChecked(true);
  f.dir.Write("CVPrint", SavedTrays(20));  // 20 labels: three pages
  int pages = -1;
  int hidden = 0;
  bool printingWindowShown = true;
  QString title, helpShown;
  SetHelpDirectory(QStringLiteral(CORVANT_SOURCE_DIR "/help"));
  WhenPreviewShows([&](QPrintPreviewDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    pages = preview->pageCount();
    // The page was chosen before the layout: no other page can be set up here.
    for (QAction* action : dialog.findChildren<QAction*>()) {
      if (action->text() == QStringLiteral("Page setup") ||
          action->text() == QStringLiteral("Landscape")) {
        EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
        ++hidden;
      }
    }
    title = dialog.windowTitle();
    printingWindowShown = f.app->Ui().PrintingWindow()->isVisible();
    // F1 (a shortcut of the preview window: the focus may lie on any of its parts).
    for (QShortcut* shortcut : dialog.findChildren<QShortcut*>()) {
      if (shortcut->key() == QKeySequence(Qt::Key_F1)) emit shortcut->activated();
    }
    helpShown = OpenHelpWindow() != nullptr
                    ? QFileInfo(OpenHelpWindow()->Browser()->source().toLocalFile()).fileName()
                    : QString();
    CloseHelp();
    preview->setViewMode(QPrintPreviewWidget::AllPagesView);
    QApplication::processEvents();
    SaveScreenshot(dialog.grab().toImage(), "print_preview.png");
  });
  f.Item("PntLabels")->trigger();
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(helpShown, QStringLiteral("topic%1.html").arg(kPrintingHelpTopic));
  EXPECT_FALSE(printingWindowShown)
      << "the \"Printing\" window is gone once the pages are laid out";
  EXPECT_EQ(title, QStringLiteral("Print Preview - Corvant Tray Labels"));
  EXPECT_TRUE(f.app->Ui().ShownMessages().empty());
  EXPECT_FALSE(FileExists(f.dir.File("printed.pdf"))) << "closing the preview prints nothing";
  // The run is reset as after printing.
  EXPECT_EQ(f.app->State().sort.nextOutput, 1);
}

TEST(PrintPreviewTest, PrintingFromThePreviewPrintsTheChosenRange) {
  PreviewFixture f;
  f.Choice()->setChecked(true);
  f.dir.Write("CVPrint", SavedTrays(20));
  const std::string pdf = f.dir.File("printed.pdf");
  WhenPreviewShows([&](QPrintPreviewDialog& dialog) {
    // As the print dialog behind the print button leaves the printer: pages 2 to 3.
    QPrinter* printer = dialog.printer();
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    dialog.findChild<QPrintPreviewWidget*>()->print();
    dialog.accept();
  });
  f.Item("PntLabels")->trigger();
  EXPECT_TRUE(f.app->Ui().ShownMessages().empty());
  ASSERT_TRUE(FileExists(pdf));
  EXPECT_EQ(PdfPages(pdf), 2);
  const std::string text = Shell("pdftotext '" + pdf + "' -").out;
  EXPECT_EQ(text.find("78710"), std::string::npos) << "page 1's first label";
  EXPECT_NE(text.find("78718"), std::string::npos) << "page 2's first label";
  EXPECT_NE(text.find("Page 3"), std::string::npos);
  // The program's printer offers every page and one copy again.
  EXPECT_EQ(f.app->Printer().printRange(), QPrinter::AllPages);
}

// The sort report of a saved sort is previewed as it prints: the same pages, in the same number.
TEST(PrintPreviewTest, TheReprintedReportIsPreviewedWithAllItsPages) {
  PreviewFixture f;
  const std::string list = std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt";
  ASSERT_EQ(Shell(std::string(CORVANT_CLI) + " --dir '" + f.dir.Path() + "' sort --yes --quiet '" +
                  list + "' 2>&1")
                .status,
            0);
  // Printed on the program's printer without the preview first.
  f.Item("Reprint")->trigger();
  const int printed = PdfPages(f.dir.File("printed.pdf"));
  ASSERT_GT(printed, 1);
  std::filesystem::remove(f.dir.File("printed.pdf"));

  f.Choice()->setChecked(true);
  int pages = -1;
  QString title;
  WhenPreviewShows([&](QPrintPreviewDialog& dialog) {
    pages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
    title = dialog.windowTitle();
    SaveScreenshot(dialog.grab().toImage(), "report_preview.png");
  });
  f.Item("Reprint")->trigger();
  EXPECT_TRUE(f.app->Ui().ShownMessages().empty());
  EXPECT_EQ(pages, printed);
  EXPECT_EQ(title, QStringLiteral("Print Preview - Corvant Sort Report"));
  EXPECT_FALSE(FileExists(f.dir.File("printed.pdf")));
}

// Each page is drawn again on its own, with the font and pen the page before left: a page
// from the middle of the range looks as it would have in the whole document.
TEST(PrintPreviewTest, RecordedPagesReplayTheirDrawingCalls) {
  PageRecordingCanvas recorder;
  recorder.Start(1000, 1000, 300);
  recorder.SetFont(FontDesc{"Arial", 20, true});
  recorder.SetPenWidth(3);
  recorder.TextOut(10, 20, "one");
  EXPECT_GT(recorder.TextWidth("one"), 0);
  EXPECT_EQ(recorder.PenPos(), (Point{10 + recorder.TextWidth("one"), 20}));
  recorder.NextPage();
  recorder.LineTo(50, 60);
  recorder.Rectangle(1, 2, 3, 4);
  ASSERT_EQ(recorder.Pages().size(), 2u);

  RecordingCanvas target(1000, 1000, 300);
  recorder.DrawPage(1, target);
  const std::vector<std::string> expected = {
      "Font Arial 20 bold",
      "MoveTo " + std::to_string(10 + recorder.TextWidth("one")) + ",20",
      "PenWidth 3",
      "PenColor 0,0,0",
      "BrushColor 255,255,255",
      "BrushStyle solid",
      "LineTo 50,60",
      "Rectangle 1,2 3,4"};
  EXPECT_EQ(target.Log(), expected);
  target.ClearLog();
  recorder.DrawPage(0, target);
  EXPECT_EQ(target.LinesStartingWith("TextOut"), std::vector<std::string>{"TextOut 10,20 one"});
}

}  // namespace
}  // namespace corvant
