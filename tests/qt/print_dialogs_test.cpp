/*
 * Tests the desktop printing pieces. These are the cancel window shown while printing, the boxes
 * of the six rate dialogs, and a receptacle label drawn onto an in-memory 300 dpi page whose
 * barcode row is decoded back to digits. The full application must also print labels to a PDF,
 * refuse without a saved sort, and chain the regular rate dialogs. ImagePrinter hands PrintJob an
 * ImageCanvas as its only page, with empty document calls. DesktopPrint builds an app on copied
 * shipped tables with tables and settings loaded, and each desktop test starts from a new one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../print/itf_decoder.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "print/labels.h"
#include "qt/gui/corvant_app.h"
#include "qt/gui/main_window.h"
#include "qt/gui/print_window.h"
#include "qt/gui/rate_dialog.h"
#include "qt/render/qt_canvas.h"
#include "screenshot.h"

namespace corvant {
namespace {

// Saves a grab of the widget as name.png.
void Shot(QWidget& w, const std::string& name) {
  SaveScreenshot(w.grab().toImage(), (name + ".png").c_str());
}

TEST(CancelPrintTest, ShowsThePageAndCancelCallsBackOnce) {
  TCancelPrint window;
  int cancels = 0;
  window.ShowPage(QStringLiteral("2"), [&] { ++cancels; });
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Printing"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Printing Page:"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Page"))->text(), QStringLiteral("2"));
  // The size is checked exactly, so any change to the window's layout fails here.
  EXPECT_EQ(window.size(), QSize(298, 89));
  Shot(window, "TCancelPrint");
  auto* button = window.findChild<QPushButton*>(QStringLiteral("OKButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(window.isVisible());
}

// For each rate dialog 1 to 6, SetBoxes fills the boxes in RateDialogLines order and Boxes reads
// them back as typed. Spaces, '$' and a comma in ' $1,5 ' are all kept.
TEST(RateDialogWidgetTest, BoxesBindToTheirLinesAndKeepTheTextAsTyped) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    TrateDlog dialog(n);
    const RateDialogForm& dialogDef = RateDialog(n);
    EXPECT_EQ(dialog.objectName(), QLatin1String(dialogDef.form));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rates"));
    const auto lines = RateDialogLines(dialogDef);
    std::vector<std::string> texts;
    for (int line : lines) texts.push_back("0." + std::to_string(line));
    dialog.SetBoxes(texts);
    auto* first = dialog.findChild<QLineEdit*>(QString::fromStdString(RateBoxName(dialogDef, 0)));
    ASSERT_NE(first, nullptr);
    // The box named by RateBoxName at index 0 must hold the text for dialogDef.firstLine.
    EXPECT_EQ(first->text().toStdString(), "0." + std::to_string(dialogDef.firstLine));
    dialog.Box(static_cast<int>(lines.size()) - 1)->setText(QStringLiteral(" $1,5 "));
    const auto back = dialog.Boxes();
    ASSERT_EQ(back.size(), lines.size());
    EXPECT_EQ(back.front(), texts.front());
    EXPECT_EQ(back.back(), " $1,5 ");
    for (const char* name : {"OKBtn", "CancelBtn", "HelpBtn"}) {
      EXPECT_NE(dialog.findChild<QPushButton*>(QLatin1String(name)), nullptr) << name;
    }
    dialog.show();
    Shot(dialog, dialogDef.form);
  }
}

// A printer whose one page is a picture, to read what was drawn.
class ImagePrinter : public Printer {
 public:
  // The page is w by h pixels at dpi; page size and resolution are all read back from the canvas.
  ImagePrinter(int w, int h, int dpi) : canvas_(w, h, dpi) {}
  void BeginDoc() override {}
  // NewPage does nothing, so every page would draw over the same picture.
  void NewPage() override {}
  void EndDoc() override {}
  void Abort() override {}
  int PageWidth() const override { return canvas_.Width(); }
  int PageHeight() const override { return canvas_.Height(); }
  int Resolution() const override { return canvas_.Resolution(); }
  std::vector<std::string> FontNames() const override { return {}; }
  Canvas& GetCanvas() override { return canvas_; }
  // Returns the canvas's snapshot of everything drawn so far.
  QImage Picture() const { return canvas_.Snapshot(); }

 private:
  ImageCanvas canvas_;
};

TEST(LabelPictureTest, BarcodeOfARenderedLabelReadsBackAtThreeHundredDpi) {
  struct Case {
    const char* mailCode;
    const char* destination;
    const char* digits;
    double barTopPt;  // the barcode's top below the label's top
  };
  const Case cases[] = {
      {"RNAL", "AUSTIN TX 01234", "0123403307", 52},
      {"RAL", "AUSTIN TX 01234", "0123451101", 52},
      {"RNAF", "ALBANY NY 122", "12200300", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.destination);
    SortTables sort;
    sort.mailCode = MailCodeFromText(c.mailCode).value();
    sort.contentLine = "STD";
    sort.outputs.push_back(Receptacle{400, c.destination, "None", "Basic"});
    sort.nextOutput = 2;
    Settings settings;
    settings.mailType = {"", "0", "0", "0", "0", "", "376", "500"};
    settings.mailer = {"", "AUSTIN", "TX", "78701", "0"};
    settings.fonts = {"", "Arial", "11", "11", "8", "10", "10"};
    PostalTables tables;
    // Wide enough for the label's right side (292.5 pt, 1219 pixels), so the row read below
    // lies inside the picture.
    ImagePrinter printer(1300, 800, 300);
    ScriptedUi ui;
    PrintDialogSettings dialog;
    PrintJob job(ui, printer, dialog);
    job.Run(PrintJobKind{"Test", 1, true}, [&] {
      // The label is drawn 40 pixels down; the same 40 is added to y below.
      job.GetCanvas().MoveTo(0, 40);
      DrawReceptacleLabel(job, LabelSources{sort, settings, tables}, 1, 1);
    });
    const QImage picture = printer.Picture();
    // Reads the pixel row 26 pt below the barcode's top. For the first case, 52 + 26 = 78 pt is
    // about 325 pixels at 300 dpi, so y is about 365.
    const int y = 40 + job.Pt(c.barTopPt + 26);
    std::vector<bool> row;
    // A pixel counts as a bar when its gray value is below 128.
    for (int x = 0; x < picture.width(); ++x) row.push_back(qGray(picture.pixel(x, y)) < 128);
    // Between the frame's sides only the bars cross this line (the automation mark starts lower).
    const int left = job.Pt(54) + 2, right = job.Pt(54 + 238.5) - 2;
    ASSERT_LE(right, picture.width());
    std::vector<bool> inside(row.begin() + left, row.begin() + right);
    // The decoder yields the digits or an empty optional; either is compared with the case's digit
    // string.
    EXPECT_EQ(testing::DecodeItfRow(inside), std::optional<std::string>(c.digits));
    SaveScreenshot(picture, (std::string(c.mailCode) + "_label.png").c_str());
  }
}

// The desktop program on a copy of the shipped tables, its tables loaded.
struct DesktopPrint {
  TempDir dir;
  std::unique_ptr<CorvantApp> app;
  // The tables are copied into the temp folder before the app is created on that folder.
  // Unattended mode is set before LoadTablesAndSettings runs.
  DesktopPrint() {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    app = std::make_unique<CorvantApp>(dir.Path());
    app->Ui().SetUnattended(true);
    LoadTablesAndSettings(app->State(), app->Ui());
  }
  QAction* Item(const char* name) { return app->MainWindow().Item(QLatin1String(name)); }
};

// A saved sort is written as CVPrint, and the app's QPrinter writes PDF into the temp folder, so
// PntLabels produces a file. Success means no message, a file starting with '%PDF', and a hidden
// Printing window left on page 1.
TEST(DesktopPrintTest, LabelsGoToThePrintersPdfFile) {
  DesktopPrint d;
  ASSERT_TRUE(d.Item("PntLabels")->isEnabled());
  d.dir.Write("CVPrint", ReadWholeFile(CORVANT_SOURCE_DIR "/tests/data/labels/CVPrint_trays"));
  const std::string pdf = d.dir.File("desktop.pdf");
  d.app->Printer().setOutputFormat(QPrinter::PdfFormat);
  d.app->Printer().setOutputFileName(QString::fromStdString(pdf));
  d.Item("PntLabels")->trigger();
  EXPECT_TRUE(d.app->Ui().ShownMessages().empty());
  ASSERT_TRUE(FileExists(pdf));
  // rfind from position 0 matches only at the very start, so this checks for a prefix.
  EXPECT_EQ(ReadWholeFile(pdf).rfind("%PDF", 0), 0u);
  ASSERT_NE(d.app->Ui().PrintingWindow(), nullptr);
  EXPECT_EQ(d.app->Ui().PrintingWindow()->PageText(), QStringLiteral("1"));
  EXPECT_FALSE(d.app->Ui().PrintingWindow()->isVisible());
  // The run is reset and the dialog offers the full range again.
  EXPECT_EQ(d.app->State().sort.nextOutput, 1);
  EXPECT_EQ(d.app->State().printDialog, PrintDialogSettings{});
}

// With no CVPrint file, PntLabels shows exactly this one message.
TEST(DesktopPrintTest, LabelsWithoutASavedSortOnlyTellTheUser) {
  DesktopPrint d;
  d.Item("PntLabels")->trigger();
  ASSERT_EQ(d.app->Ui().ShownMessages().size(), 1u);
  EXPECT_EQ(d.app->Ui().ShownMessages()[0].text,
            "You must sort a file before you print sack labels or reprint a report");
}

TEST(DesktopPrintTest, RegularRatesChainKeepsTheConfirmedDialog) {
  DesktopPrint d;
  // Unattended is turned off so that the rate dialogs are shown.
  d.app->Ui().SetUnattended(false);
  std::vector<QString> seen;
  // The first dialog gets a new Basic letter rate and OK; the second is cancelled.
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<TrateDlog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(10, answer);
      return;
    }
    seen.push_back(dialog->objectName());
    if (seen.size() == 1) {
      dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("$0.999"));
      dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
      QTimer::singleShot(10, answer);
    } else {
      dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    }
  };
  QTimer::singleShot(0, answer);
  ASSERT_TRUE(d.Item("RegularRates")->isEnabled());
  ASSERT_TRUE(d.Item("NonprofitRates")->isEnabled());
  d.Item("RegularRates")->trigger();
  EXPECT_EQ(seen,
            (std::vector<QString>{QStringLiteral("TrateDlog1"), QStringLiteral("TrateDlog2")}));
  const TextList saved = TextList::ReadFile(d.dir.File("tables/rates.dat"));
  EXPECT_EQ(saved[1], "$0.999");
  EXPECT_EQ(saved, d.app->State().settings.rates);
}

}  // namespace
}  // namespace corvant
