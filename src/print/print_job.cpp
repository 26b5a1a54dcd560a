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

PrintJob::PrintJob(Ui& ui, Printer& printer, PrintDialogSettings& dialog)
    : ui_(ui), printer_(printer), dialog_(dialog), today_(SystemShortDate) {}

int PrintJob::Pt(double points) const {
  return static_cast<int>(Round(points * static_cast<double>(ptScale)));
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
    chosen = ui_.RunPrintDialog(dialog_);
    if (chosen) {
      ui_.SetBusyCursor(true);
      cancelPressed = false;
      // Each copy is a document of its own, so a cancelled copy never leaves half of the next.
      for (int i = 1; i <= dialog_.copies; ++i) {
        stopPrint = false;
        if (!kind.title.empty()) printer_.SetDocTitle(kind.title);
        printer_.BeginDoc();
        inDocument = true;
        Canvas& canvas = printer_.GetCanvas();
        canvas.SetFont(FontSpec{"Arial", 12});
        ptScale = static_cast<float>(printer_.Resolution()) / 72.0f;
        pageNumber = kind.startPageNumber;
        printOn = dialog_.fromPage < 2;
        canvas.MoveTo(0, 0);
        content();
        inDocument = false;
        printer_.EndDoc();
        ui_.ClosePrintingWindow();
        if (cancelPressed) i = dialog_.copies;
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
  Canvas& canvas = printer_.GetCanvas();
  if (cancelPressed) stopPrint = true;
  // A page before the range had nothing drawn on it, so its sheet is reused.
  if (dialog_.fromPage <= pageNumber && !stopPrint) printer_.NewPage();
  ++pageNumber;
  if (!stopPrint) {
    ui_.ShowPrintingWindow(IntToStr(pageNumber), [this] { cancelPressed = true; });
  } else {
    ui_.ClosePrintingWindow();
  }
  ui_.ProcessEvents();
  if (dialog_.fromPage <= pageNumber) printOn = true;
  canvas.MoveTo(0, Pt(36));
  FontSpec font = canvas.Font();
  const int size = font.sizePt;
  font.italic = true;
  font.sizePt = 12;
  canvas.SetFont(font);
  std::string title;
  if (kind == "sort") {
    title = sortReport ? "Corvant Bulk Mail Sort Report" : "Corvant Zip Code Verification Report";
  } else if (kind == "sacks") {
    title =
        (mailCode == "RNAF" || mailCode == "RAF") ? "Corvant Sack Labels" : "Corvant Tray Labels";
  } else {
    title = kind;
  }
  const std::string line = title + " - " + today_() + " - Page " + IntToStr(pageNumber);
  if (printOn && !stopPrint) {
    canvas.TextOut(printer_.PageWidth() - Pt(36) - canvas.TextWidth(line), Pt(36), line);
  }
  canvas.MoveTo(Pt(36), Pt(36) + Pt(30));
  font.italic = false;
  font.sizePt = size;
  canvas.SetFont(font);
}

bool PrintJob::MakeRoom(int y, int height, const std::string& kind) {
  if (y + height > printer_.PageHeight()) {
    if (pageNumber < dialog_.toPage) {
      PageHeader(kind);
    } else {
      stopPrint = true;
    }
  }
  return !stopPrint;
}

}  // namespace corvant
