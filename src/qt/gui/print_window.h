#pragma once

#include <QDialog>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <string>

#include "common/canvas.h"
#include "common/ui.h"
#include "qt/render/qt_canvas.h"

class QLabel;
class QPushButton;

namespace corvant {

// The "Printing" window: a small non-modal window that shows the page being laid out, with a
// Cancel button that asks the job to stop at its next page break.
class TCancelPrint : public QDialog {
  Q_OBJECT

 public:
  explicit TCancelPrint(QWidget* parent = nullptr);

  // Shows the page number, brings the window to the front; a click on Cancel hides it and
  // calls onCancel.
  void ShowPage(const QString& page, std::function<void()> onCancel);
  QString PageText() const;

 private:
  void OKButtonClick();

  QLabel* page_;
  QPushButton* okButton_;
  std::function<void()> onCancel_;
};

// The print dialog over the program's printer: offers the page range (when the printout has
// one) and the copies, and takes the choice back. The copies are made as separate documents by
// the job, so the printer itself is left at one copy.
bool RunQtPrintDialog(QPrinter& printer, PrintDialogSettings& settings, QWidget* parent);

// The desktop printer: the program's QPrinter (a real printer or a PDF file, as the print
// dialog chose), painted with the same drawing code as every other surface.
class DesktopPrinter : public Printer {
 public:
  explicit DesktopPrinter(QPrinter& printer);
  ~DesktopPrinter() override;

  void SetDocTitle(const std::string& title) override;
  // Throws FileError when the printer (or the PDF file) cannot be opened.
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int Resolution() const override;
  std::vector<std::string> FontNames() const override;
  Canvas& GetCanvas() override { return canvas_; }

 private:
  QPrinter& printer_;
  QPainter painter_;
  QtCanvas canvas_;
};

}  // namespace corvant
