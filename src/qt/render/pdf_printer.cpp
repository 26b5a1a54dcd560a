#include "qt/render/pdf_printer.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>

#include "common/file_io.h"

namespace corvant {

PdfPrinter::PdfPrinter(std::string path)
    : path_(std::move(path)), canvas_(painter_, kPageWidth, kPageHeight, kResolution) {}

PdfPrinter::~PdfPrinter() {
  if (painter_.isActive()) painter_.end();
}

void PdfPrinter::BeginDoc() {
  if (painter_.isActive()) painter_.end();
  writer_ = std::make_unique<QPdfWriter>(QString::fromLocal8Bit(path_.c_str()));
  writer_->setResolution(kResolution);
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
  writer_->setTitle(QString::fromLatin1(title_.data(), static_cast<qsizetype>(title_.size())));
  writer_->setCreator(QStringLiteral("Corvant"));
  if (!painter_.begin(writer_.get())) {
    writer_.reset();
    throw FileError(path_, "cannot write " + path_);
  }
  pages_ = 1;
}

void PdfPrinter::NewPage() {
  if (!writer_) return;
  writer_->newPage();
  ++pages_;
}

void PdfPrinter::EndDoc() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
}

void PdfPrinter::Abort() { EndDoc(); }

std::vector<std::string> PdfPrinter::FontNames() const { return InstalledFontNames(); }

HeadlessGui::HeadlessGui() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

HeadlessGui::~HeadlessGui() = default;

std::vector<std::string> InstalledFontNames() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) {
    names.push_back(family.toLatin1().toStdString());
  }
  return names;
}

}  // namespace corvant
