/*
 * Prints through a preview. PreviewPrinter lays out a job on a PageRecordingCanvas, which stores
 * each drawing call as a closure on the current page and measures text on a 1x1 image canvas at
 * the printer's resolution. BeginDoc starts the recording, NewPage opens a page, and EndDoc opens
 * a Qt print preview whose paint requests replay the pages onto the target through PaintPages. The
 * "Preview Before Printing" choice is kept in the user settings and shown as a checkable item in
 * the menu that holds the label print command.
 */
#include "qt/gui/print_preview.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "common/file_io.h"
#include "qt/gui/help_window.h"
#include "qt/gui/main_window.h"
#include "qt/gui/qt_ui.h"
#include "qt/render/pdf_printer.h"

namespace corvant {

namespace {

const QString kPreviewKey = QStringLiteral("Printing/PreviewBeforePrinting");

}  // namespace

// The choice defaults to false when the key is absent.
bool PreviewBeforePrinting() { return UserSettings().value(kPreviewKey, false).toBool(); }

void SetPreviewBeforePrinting(bool preview) { UserSettings().setValue(kPreviewKey, preview); }

PageRecordingCanvas::PageRecordingCanvas() = default;
PageRecordingCanvas::~PageRecordingCanvas() = default;

void PageRecordingCanvas::Start(int width, int height, int resolution) {
  width_ = width;
  height_ = height;
  resolution_ = resolution;
  // A 1x1 canvas is enough because it only measures text. It is replaced on each Start, so
  // measurements follow the latest resolution.
  measure_ = std::make_unique<ImageCanvas>(1, 1, resolution);
  measure_->SetFont(font_);
  pages_.clear();
  // Start discards earlier pages and opens page one, so after Start there is always at least one
  // page.
  NextPage();
}

void PageRecordingCanvas::NextPage() {
  pages_.emplace_back();
  // The page begins with the tools the page before left.
  pages_.back().push_back([font = font_, pen = pen_, penWidth = penWidth_, penColor = penColor_,
                           brushColor = brushColor_, brushStyle = brushStyle_](Canvas& c) {
    c.SetFont(font);
    c.MoveTo(pen.x, pen.y);
    c.SetPenWidth(penWidth);
    c.SetPenColor(penColor);
    c.SetBrushColor(brushColor);
    c.SetBrushStyle(brushStyle);
  });
}

void PageRecordingCanvas::DrawPage(std::size_t page, Canvas& canvas) const {
  // at() throws std::out_of_range for an index past the last page.
  for (const Call& call : pages_.at(page)) call(canvas);
}

void PageRecordingCanvas::Record(Call call) {
  // Calls recorded before Start get a page of their own, without the tool-restoring first call.
  if (pages_.empty()) pages_.emplace_back();
  pages_.back().push_back(std::move(call));
}

void PageRecordingCanvas::SetFont(const FontDesc& font) {
  font_ = font;
  // Before Start there is no measuring canvas, but the font is still remembered for the first
  // page.
  if (measure_) measure_->SetFont(font);
  Record([font](Canvas& c) { c.SetFont(font); });
}

int PageRecordingCanvas::TextWidth(const std::string& text) {
  // With no measuring canvas every width (and height below) is 0.
  return measure_ ? measure_->TextWidth(text) : 0;
}

int PageRecordingCanvas::TextHeight(const std::string& text) {
  return measure_ ? measure_->TextHeight(text) : 0;
}

void PageRecordingCanvas::TextOut(int x, int y, const std::string& text) {
  Record([x, y, text](Canvas& c) { c.TextOut(x, y, text); });
  // The pen is left after the text: text 50 pixels wide drawn at x=100 leaves it at (150, y), and
  // a following page starts from there.
  pen_ = Point{x + TextWidth(text), y};
}

void PageRecordingCanvas::MoveTo(int x, int y) {
  pen_ = Point{x, y};
  Record([x, y](Canvas& c) { c.MoveTo(x, y); });
}

void PageRecordingCanvas::LineTo(int x, int y) {
  pen_ = Point{x, y};
  Record([x, y](Canvas& c) { c.LineTo(x, y); });
}

void PageRecordingCanvas::SetPenWidth(int width) {
  penWidth_ = width;
  Record([width](Canvas& c) { c.SetPenWidth(width); });
}

void PageRecordingCanvas::SetPenColor(Rgb color) {
  penColor_ = color;
  Record([color](Canvas& c) { c.SetPenColor(color); });
}

void PageRecordingCanvas::SetBrushColor(Rgb color) {
  brushColor_ = color;
  Record([color](Canvas& c) { c.SetBrushColor(color); });
}

void PageRecordingCanvas::SetBrushStyle(BrushStyle style) {
  brushStyle_ = style;
  Record([style](Canvas& c) { c.SetBrushStyle(style); });
}

void PageRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record([=](Canvas& c) { c.Rectangle(x1, y1, x2, y2); });
}

void PageRecordingCanvas::FillRect(int x1, int y1, int x2, int y2) {
  Record([=](Canvas& c) { c.FillRect(x1, y1, x2, y2); });
}

void PageRecordingCanvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
  Record([=](Canvas& c) { c.RoundRect(x1, y1, x2, y2, ellipseW, ellipseH); });
}

void PageRecordingCanvas::Polygon(const std::vector<Point>& points) {
  Record([points](Canvas& c) { c.Polygon(points); });
}

void PageRecordingCanvas::StretchDraw(int x1, int y1, int x2, int y2,
                                      const std::string& bitmapPath) {
  Record([=](Canvas& c) { c.StretchDraw(x1, y1, x2, y2, bitmapPath); });
}

PreviewPrinter::PreviewPrinter(QPrinter& printer, QWidget* parent,
                               std::function<void()> beforePreview)
    : printer_(printer), parent_(parent), beforePreview_(std::move(beforePreview)) {}

PreviewPrinter::~PreviewPrinter() = default;

void PreviewPrinter::BeginDoc() {
  // The pages are laid out for the program's printer as it is set up now.
  const int resolution = printer_.resolution();
  // The printable area at the printer's resolution, so all recorded coordinates are in that
  // printer's pixels.
  const QRect page = printer_.pageLayout().paintRectPixels(resolution);
  canvas_.Start(page.width(), page.height(), resolution);
}

void PreviewPrinter::NewPage() { canvas_.NextPage(); }

// Abort drops the recorded pages and starts afresh with the same size and resolution.
void PreviewPrinter::Abort() { canvas_.Start(canvas_.Width(), canvas_.Height(), Resolution()); }

std::vector<std::string> PreviewPrinter::FontNames() const { return InstalledFontNames(); }

void PreviewPrinter::PaintPages(QPrinter& target) const {
  const int count = PageCount();
  int first = 1, last = count;
  // A range applies only if fromPage is positive. last is clamped to the page count and to at
  // least first: with 5 pages, 4–9 prints pages 4 and 5, while 7–9 gives first 7 and last 5 and
  // prints nothing.
  if (target.printRange() == QPrinter::PageRange && target.fromPage() > 0) {
    first = target.fromPage();
    last = std::min(count, std::max(first, target.toPage()));
  }
  if (first > last) return;
  // Every copy is a document of its own, as the program prints them.
  const int copies = std::max(1, target.copyCount());
  // The requested copies become repeated passes, each with its own painter, while the printer
  // itself is set to one copy.
  target.setCopyCount(1);
  if (!title_.empty()) {
    target.setDocName(FromProgramText(title_));
  }
  for (int copy = 1; copy <= copies; ++copy) {
    QPainter painter;
    // If painting cannot start, FileError names the output file, or the printer when no file is
    // set.
    if (!painter.begin(&target)) {
      const std::string where = target.outputFileName().isEmpty()
                                    ? target.printerName().toStdString()
                                    : target.outputFileName().toStdString();
      throw FileError(where, "cannot print to " + where);
    }
    // Pages laid out at one resolution keep their look on a printer of another.
    const double scale = static_cast<double>(target.resolution()) / Resolution();
    // Pages recorded at 300 dpi are scaled by 2 on a 600 dpi target.
    painter.scale(scale, scale);
    QtCanvas canvas(painter, PageWidth(), PageHeight(), Resolution());
    for (int page = first; page <= last; ++page) {
      // newPage comes only between pages, so no blank page leads.
      if (page > first) target.newPage();
      // The dialog's pages count from 1 and the canvas's from 0.
      canvas_.DrawPage(static_cast<std::size_t>(page - 1), canvas);
    }
    painter.end();
  }
}

void PreviewPrinter::EndDoc() {
  // The hook runs before the dialog is built.
  if (beforePreview_) beforePreview_();
  QPrintPreviewDialog dialog(&printer_, parent_);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  dialog.setWindowTitle(title_.empty()
                            ? QStringLiteral("Print Preview")
                            : QStringLiteral("Print Preview - ") + FromProgramText(title_));
  // The preview shows every page once; the print dialog behind its print button sets the range
  // and the copies for the printing.
  printer_.setPrintRange(QPrinter::AllPages);
  printer_.setFromTo(0, 0);
  printer_.setCopyCount(1);
  // Holds an exception thrown while painting; once it is set, later paint requests draw nothing.
  std::exception_ptr failure;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [this, &dialog, &failure](QPrinter* target) {
                     if (failure) return;
                     try {
                       PaintPages(*target);
                     } catch (...) {
                       // Not through Qt's event code: the dialog closes and EndDoc throws it.
                       failure = std::current_exception();
                       // A zero-delay timer closes the dialog after control returns to the event
                       // loop, not from inside the paint request.
                       QTimer::singleShot(0, &dialog, &QDialog::reject);
                     }
                   });
  // The pages were laid out for the page the printer had when the job began; the preview
  // offers no other (Page Setup of the menu changes it for the next printout).
  for (QAction* action : dialog.findChildren<QAction*>()) {
    const QString text = action->text();
    if (text == QLatin1String("Portrait") || text == QLatin1String("Landscape") ||
        text == QLatin1String("Page setup")) {
      action->setVisible(false);
    }
  }
  AddHelpKey(dialog, kPrintingHelpTopic);
  dialog.resize(900, 700);
  {
    // The arrow cursor holds for the dialog's whole modal run and ends before the printer is
    // reset.
    ArrowCursorScope arrow;
    dialog.exec();
  }
  // The range and copies the print dialog chose are cleared, so the next preview or printout
  // starts from all pages and one copy.
  printer_.setPrintRange(QPrinter::AllPages);
  printer_.setFromTo(0, 0);
  printer_.setCopyCount(1);
  // A painting failure is rethrown only after the printer has been reset.
  if (failure) std::rethrow_exception(failure);
}

QAction* AttachPreviewChoice(TMainWindow& window) {
  QAction* labels = window.Item(QStringLiteral("PntLabels"));
  // Without a label print item, or without a menu holding it, nothing is added and nullptr is
  // returned.
  if (labels == nullptr) return nullptr;
  QMenu* menu = nullptr;
  // The first QMenu among the label action's associated objects is taken as its menu.
  for (QObject* owner : labels->associatedObjects()) {
    if ((menu = qobject_cast<QMenu*>(owner)) != nullptr) break;
  }
  if (menu == nullptr) return nullptr;
  auto* choice = new QAction(QStringLiteral("Pre&view Before Printing"), &window);
  choice->setObjectName(QStringLiteral("PreviewBeforePrinting"));
  choice->setCheckable(true);
  choice->setChecked(PreviewBeforePrinting());
  // Each toggle is saved to the user settings at once.
  QObject::connect(choice, &QAction::toggled, [](bool on) { SetPreviewBeforePrinting(on); });
  // Last of the print commands: before the separator that follows them.
  const QList<QAction*> items = menu->actions();
  // Starts after the label item and walks to the next separator. In the File menu the choice lands
  // after Reprint, before the separator above Exit; with no separator, inserting before nullptr
  // appends it at the end.
  qsizetype at = items.indexOf(labels) + 1;
  while (at < items.size() && !items[at]->isSeparator()) ++at;
  menu->insertAction(at < items.size() ? items[at] : nullptr, choice);
  return choice;
}

}  // namespace corvant
