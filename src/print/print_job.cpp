#include "print/print_job.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "common/convert.h"

namespace corvant {

std::string SystemShortDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream out;
  try {
    out.imbue(std::locale(""));
  } catch (const std::runtime_error&) {
    // An unknown locale in the environment: the classic layout will do.
  }
  out << std::put_time(&local, "%x");
  return out.str();
}

// The printer's canvas seen through the page state: measuring, moving and setting up the pen,
// brush and font always reach it; drawing reaches it only while the job is drawing. A dropped
// text still moves the pen to its end, as a drawn one would.
class PrintJob::PageCanvas : public Canvas {
 public:
  explicit PageCanvas(PrintJob& job) : job_(job) {}

  int Width() const override { return Target().Width(); }
  int Height() const override { return Target().Height(); }
  int Resolution() const override { return Target().Resolution(); }
  void SetFont(const FontDesc& font) override { Target().SetFont(font); }
  const FontDesc& Font() const override { return Target().Font(); }
  int TextWidth(const std::string& text) override { return Target().TextWidth(text); }
  int TextHeight(const std::string& text) override { return Target().TextHeight(text); }
  void TextOut(int x, int y, const std::string& text) override {
    if (job_.Drawing()) {
      Target().TextOut(x, y, text);
    } else {
      Target().MoveTo(x + Target().TextWidth(text), y);
    }
  }
  void MoveTo(int x, int y) override { Target().MoveTo(x, y); }
  void LineTo(int x, int y) override {
    if (job_.Drawing()) {
      Target().LineTo(x, y);
    } else {
      Target().MoveTo(x, y);
    }
  }
  Point PenPos() const override { return Target().PenPos(); }
  void SetPenWidth(int width) override { Target().SetPenWidth(width); }
  void SetPenColor(Rgb color) override { Target().SetPenColor(color); }
  void SetBrushColor(Rgb color) override { Target().SetBrushColor(color); }
  void SetBrushStyle(BrushStyle style) override { Target().SetBrushStyle(style); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    if (job_.Drawing()) Target().Rectangle(x1, y1, x2, y2);
  }
  void FillRect(int x1, int y1, int x2, int y2) override {
    if (job_.Drawing()) Target().FillRect(x1, y1, x2, y2);
  }
  void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) override {
    if (job_.Drawing()) Target().RoundRect(x1, y1, x2, y2, ellipseW, ellipseH);
  }
  void Polygon(const std::vector<Point>& points) override {
    if (job_.Drawing()) Target().Polygon(points);
  }
  void StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) override {
    if (job_.Drawing()) Target().StretchDraw(x1, y1, x2, y2, bitmapPath);
  }

 private:
  Canvas& Target() const { return job_.printer_.GetCanvas(); }
  PrintJob& job_;
};

PrintJob::PrintJob(Ui& ui, Printer& printer, PrintDialogSettings& dialog)
    : ui_(ui),
      printer_(printer),
      dialog_(dialog),
      today_(SystemShortDate),
      canvas_(std::make_unique<PageCanvas>(*this)),
      ptScale_(static_cast<float>(printer.Resolution()) / 72.0f) {}

PrintJob::~PrintJob() = default;

Canvas& PrintJob::GetCanvas() { return *canvas_; }

int PrintJob::Pt(double points) const {
  return static_cast<int>(Round(points * static_cast<double>(ptScale_)));
}

bool PrintJob::Run(const PrintJobKind& kind, const std::function<void()>& content) {
  if (!kind.pageRange) dialog_.pageNumbers = false;
  auto resetDialog = [&] {
    if (kind.pageRange) {
      dialog_.fromPage = 1;
      dialog_.toPage = kMaxPrintPage;
    } else {
      dialog_.pageNumbers = true;
    }
    dialog_.copies = 1;
  };
  bool chosen = false;
  bool inDocument = false;
  try {
    dialog_.document = kind.title;
    chosen = ui_.RunPrintDialog(dialog_);
    dialog_.document.clear();
    if (chosen) {
      ui_.SetBusyCursor(true);
      cancelPressed_ = false;
      sortReport_ = kind.sortReport;
      // Each copy is a document of its own, so a cancelled copy never leaves half of the next.
      for (int i = 1; i <= dialog_.copies; ++i) {
        stopPrint_ = false;
        if (!kind.title.empty()) printer_.SetDocTitle(kind.title);
        printer_.BeginDoc();
        inDocument = true;
        Canvas& canvas = printer_.GetCanvas();
        canvas.SetFont(FontDesc{"Arial", 12});
        ptScale_ = static_cast<float>(printer_.Resolution()) / 72.0f;
        pageNumber_ = kind.startPageNumber;
        printOn_ = dialog_.fromPage < 2;
        canvas.MoveTo(0, 0);
        content();
        inDocument = false;
        printer_.EndDoc();
        ui_.ClosePrintingWindow();
        if (cancelPressed_) i = dialog_.copies;
      }
      ui_.SetBusyCursor(false);
    }
  } catch (...) {
    // A failure in the middle of a page (a setting that is no number, a printer that went
    // away) drops the document and leaves no "Printing" window behind.
    if (inDocument) printer_.Abort();
    ui_.ClosePrintingWindow();
    ui_.SetBusyCursor(false);
    resetDialog();
    throw;
  }
  resetDialog();
  return chosen;
}

void PrintJob::PageHeader(const std::string& kind) {
  Canvas& canvas = *canvas_;
  if (cancelPressed_) stopPrint_ = true;
  // A page before the range had nothing drawn on it, so its sheet is reused.
  if (dialog_.fromPage <= pageNumber_ && !stopPrint_) printer_.NewPage();
  ++pageNumber_;
  if (!stopPrint_) {
    ui_.ShowPrintingWindow(IntToStr(pageNumber_), [this] { cancelPressed_ = true; });
  } else {
    ui_.ClosePrintingWindow();
  }
  ui_.ProcessEvents();
  if (dialog_.fromPage <= pageNumber_) printOn_ = true;
  canvas.MoveTo(0, Pt(36));
  // The header is italic and the body goes on in the regular style, whatever came before.
  FontDesc font = canvas.Font();
  const int size = font.sizePt;
  font.bold = false;
  font.italic = true;
  font.underline = false;
  font.sizePt = 12;
  canvas.SetFont(font);
  std::string title;
  if (kind == "sort") {
    title = sortReport_ ? "Corvant Bulk Mail Sort Report" : "Corvant Zip Code Verification Report";
  } else if (kind == "sacks") {
    title = IsFlats(mailCode) ? "Corvant Sack Labels" : "Corvant Tray Labels";
  } else {
    title = kind;
  }
  const std::string line = title + " - " + today_() + " - Page " + IntToStr(pageNumber_);
  canvas.TextOut(printer_.PageWidth() - Pt(36) - canvas.TextWidth(line), Pt(36), line);
  canvas.MoveTo(Pt(36), Pt(36) + Pt(30));
  font.italic = false;
  font.sizePt = size;
  canvas.SetFont(font);
}

bool PrintJob::MakeRoom(int y, int height, const std::string& kind) {
  if (y + height > printer_.PageHeight()) {
    if (pageNumber_ < dialog_.toPage) {
      PageHeader(kind);
    } else {
      stopPrint_ = true;
    }
  }
  return !stopPrint_;
}

void PrintJob::AnnounceFirstPage() {
  ui_.ShowPrintingWindow("1", [this] { cancelPressed_ = true; });
  ui_.ProcessEvents();
}

void PrintJob::StartPageTwo(const std::string& kind) {
  pageNumber_ = 1;
  printOn_ = dialog_.fromPage < 3;
  if (dialog_.toPage <= 1) {
    stopPrint_ = true;
  } else {
    PageHeader(kind);
  }
}

}  // namespace corvant
