/*
 * Implements the "Printing" window, the print dialog that carries the page range and copies to and
 * from PrintDialogSettings, and the desktop printer that paints through a QPainter opened on the
 * program's QPrinter. TCancelPrint keeps the latest cancel callback and calls it after Cancel
 * hides the window. RunQtPrintDialog copies the settings into the printer, runs the dialog, reads
 * the choice back, and then resets the printer to one copy and all pages, whatever the outcome.
 * DesktopPrinter needs BeginDoc before any drawing, since only then is the painter active and the
 * canvas sized. EndDoc, Abort and the destructor each end the painter only if it is still active.
 */
#include "qt/gui/print_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/file_io.h"
#include "qt/gui/help_window.h"
#include "qt/render/pdf_printer.h"

namespace corvant {

TCancelPrint::TCancelPrint(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CancelPrint"));
  setWindowTitle(QStringLiteral("Printing"));
  setModal(false);
  setFixedSize(298, 89);
  auto* label1 = new QLabel(QStringLiteral("Printing Page:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  label1->adjustSize();
  label1->move(104, 12);
  page_ = new QLabel(this);
  page_->setObjectName(QStringLiteral("Page"));
  page_->setAlignment(Qt::AlignCenter);
  page_->setGeometry(134, 32, 29, 16);
  okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancel"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  okButton_->setGeometry(110, 54, 77, 27);
  connect(okButton_, &QPushButton::clicked, this, &TCancelPrint::OKButtonClick);
}

// Each call replaces the cancel callback, so Cancel runs the one passed with the latest page. The
// window is centred on the primary screen only when it was hidden, so later page updates leave it
// where the user moved it.
void TCancelPrint::ShowPage(const QString& page, std::function<void()> onCancel) {
  onCancel_ = std::move(onCancel);
  page_->setText(page);
  if (!isVisible()) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
    show();
  }
  raise();
  activateWindow();
}

QString TCancelPrint::PageText() const { return page_->text(); }

// The window is hidden before the callback runs, so a callback that shows it again is not undone
// by this click.
void TCancelPrint::OKButtonClick() {
  hide();
  if (onCancel_) onCancel_();
}

bool RunQtPrintDialog(QPrinter& printer, PrintDialogSettings& settings, QWidget* parent) {
  printer.setCopyCount(settings.copies);
  printer.setFromTo(settings.fromPage, settings.toPage);
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, settings.maxPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, settings.pageNumbers);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  AddHelpKey(dialog, kPrintingHelpTopic);
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (ok) {
    // The range is read back only when the printout offers page numbers and the user picked a
    // range; otherwise fromPage and toPage keep the values they came in with.
    if (settings.pageNumbers && printer.printRange() == QPrinter::PageRange) {
      settings.fromPage = printer.fromPage();
      settings.toPage = printer.toPage();
    }
    // A copy count below one from the dialog is raised to 1.
    settings.copies = std::max(1, printer.copyCount());
  }
  // Every copy is a document of its own, and the pages outside the range are never sent.
  printer.setCopyCount(1);
  // This reset runs when the dialog is cancelled too, so a rejected dialog still leaves the
  // printer at one copy and all pages.
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  return ok;
}

// The canvas starts at 0 by 0 pixels; BeginDoc gives it the page size once the painter is open.
DesktopPrinter::DesktopPrinter(QPrinter& printer)
    : printer_(printer), canvas_(painter_, 0, 0, printer.resolution()) {}

DesktopPrinter::~DesktopPrinter() {
  if (painter_.isActive()) painter_.end();
}

void DesktopPrinter::SetDocTitle(const std::string& title) {
  printer_.setDocName(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
}

void DesktopPrinter::BeginDoc() {
  if (!painter_.begin(&printer_)) {
    // The error names the PDF file when output goes to one, and the printer's name otherwise.
    const std::string where = printer_.outputFileName().isEmpty()
                                  ? printer_.printerName().toStdString()
                                  : printer_.outputFileName().toStdString();
    throw FileError(where, "cannot print to " + where);
  }
  canvas_.SetSize(PageWidth(), PageHeight());
  canvas_.SetResolution(Resolution());
}

void DesktopPrinter::NewPage() { printer_.newPage(); }

void DesktopPrinter::EndDoc() {
  if (painter_.isActive()) painter_.end();
}

// Unlike EndDoc, this first asks the printer to abort the run, and then ends the painter.
void DesktopPrinter::Abort() {
  printer_.abort();
  if (painter_.isActive()) painter_.end();
}

// The width is that of the paint rectangle inside the page margins, in device pixels at the
// printer's resolution.
int DesktopPrinter::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int DesktopPrinter::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

int DesktopPrinter::Resolution() const { return printer_.resolution(); }

std::vector<std::string> DesktopPrinter::FontNames() const { return InstalledFontNames(); }

}  // namespace corvant
