// The printing side of the desktop Ui: the print dialog, the "Printing" window, the rate dialogs.
#include <QDialog>
#include <QPrinter>

#include "qt/gui/print_window.h"
#include "qt/gui/qt_ui.h"
#include "qt/gui/rate_dialog.h"

namespace corvant {

bool QtUi::RunPrintDialog(PrintDialogSettings& settings) {
  // Unattended (tests), the job prints as the settings stand.
  if (unattended_ || printer_ == nullptr) return true;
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

bool QtUi::RunRateDialog(int dialog, std::vector<std::string>& boxes) {
  if (unattended_) return false;
  TrateDlog window(dialog, parent_);
  window.SetBoxes(boxes);
  if (RunModal(window) != QDialog::Accepted) return false;
  boxes = window.Boxes();
  return true;
}

}  // namespace corvant
