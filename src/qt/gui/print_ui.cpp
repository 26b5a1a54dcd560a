// The printing side of the desktop Ui: the print dialog, the "Printing" window, the printer.
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

#include "qt/gui/print_preview.h"
#include "qt/gui/print_window.h"
#include "qt/gui/qt_ui.h"

namespace corvant {

std::string PdfProposal(const std::string& listFile, const std::string& document) {
  if (listFile.empty()) return {};
  const QFileInfo list(FromFileName(listFile));
  // The printout's last word names the file: "Corvant Sort Report" -> "report".
  QString word = FromProgramText(document).section(QLatin1Char(' '), -1).toLower();
  if (word.isEmpty()) word = QStringLiteral("printout");
  return ToFileName(list.dir().filePath(list.completeBaseName() + QLatin1Char('-') + word +
                                        QStringLiteral(".pdf")));
}

bool QtUi::RunPrintDialog(PrintDialogSettings& settings) {
  if (printer_ != nullptr && QPrinterInfo::availablePrinterNames().isEmpty()) {
    // No printer installed: the dialog offers a PDF file beside the run's first list.
    const std::string proposal = PdfProposal(firstListOfRun_, settings.document);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    if (!proposal.empty()) printer_->setOutputFileName(FromFileName(proposal));
  }
  // Unattended (tests), the job prints as the settings stand.
  if (unattended_ || printer_ == nullptr) return true;
  // With the preview chosen, the range and the copies are chosen when printing from it.
  if (PreviewBeforePrinting()) return true;
  ArrowCursorScope arrow;
  return RunQtPrintDialog(*printer_, settings, parent_);
}

void QtUi::ShowPrintingWindow(const std::string& pageText, std::function<void()> onCancel) {
  if (!printingWindow_) printingWindow_ = new TCancelPrint(parent_);
  printingWindow_->ShowPage(FromProgramText(pageText), std::move(onCancel));
}

TCancelPrint* QtUi::PrintingWindow() const { return printingWindow_.data(); }

void QtUi::ClosePrintingWindow() {
  if (printingWindow_) printingWindow_->hide();
}

void QtUi::SetPrinter(QPrinter* printer) {
  printer_ = printer;
  desktopPrinter_ = printer != nullptr ? std::make_unique<DesktopPrinter>(*printer) : nullptr;
  previewPrinter_.reset();
}

Printer& QtUi::GetPrinter() {
  if (!desktopPrinter_) throw std::logic_error("the desktop program has no printer");
  // With the preview chosen, the job lays its pages out for the preview of the same printer.
  if (PreviewBeforePrinting()) {
    if (!previewPrinter_) {
      previewPrinter_ =
          std::make_unique<PreviewPrinter>(*printer_, parent_, [this] { ClosePrintingWindow(); });
    }
    return *previewPrinter_;
  }
  return *desktopPrinter_;
}

}  // namespace corvant
