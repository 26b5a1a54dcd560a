#include "qt/render/pdf_printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/file_io.h"

namespace corvant {

PdfPrinter::PdfPrinter(std::string path)
    : path_(std::move(path)), canvas_(painter_, kPageWidth, kPageHeight, kResolution) {}

PdfPrinter::~PdfPrinter() { Discard(); }

void PdfPrinter::BeginDoc() {
  Discard();
  // A regular file (or none yet) is replaced whole at the end; a device or a pipe can only be
  // written in place.
  struct stat st {};
  const bool inPlace = ::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  written_ = inPlace ? path_ : path_ + ".tmp" + std::to_string(::getpid());
  file_ = std::make_unique<QFile>(QFile::decodeName(written_.c_str()));
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    const std::string why = file_->errorString().toStdString();
    file_.reset();
    written_.clear();
    throw FileError(path_, why);
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  writer_->setResolution(kResolution);
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
  writer_->setTitle(QString::fromLatin1(title_.data(), static_cast<qsizetype>(title_.size())));
  writer_->setCreator(QStringLiteral("Corvant"));
  if (!painter_.begin(writer_.get())) Fail("cannot write " + path_);
  pages_ = 1;
  anyPageDrawn_ = false;
  canvas_.drawn = false;
}

void PdfPrinter::CountPage() {
  if (canvas_.drawn) anyPageDrawn_ = true;
  canvas_.drawn = false;
}

void PdfPrinter::NewPage() {
  if (!writer_) return;
  CountPage();
  writer_->newPage();
  ++pages_;
}

void PdfPrinter::EndDoc() {
  if (!writer_) return;
  CountPage();
  if (!painter_.end()) Fail("the document could not be finished");
  writer_.reset();
  if (!anyPageDrawn_) {
    Discard();
    throw EmptyPrintoutError(path_);
  }
  // Everything Qt wrote has reached the file, on the disk, before the file takes the target's
  // name: a write that failed on the way (a full disk) is seen here.
  if (!file_->flush() || file_->error() != QFileDevice::NoError) {
    Fail(file_->errorString().toStdString());
  }
  if (written_ != path_ && ::fsync(file_->handle()) != 0) Fail(std::strerror(errno));
  file_->close();
  if (file_->error() != QFileDevice::NoError) Fail(file_->errorString().toStdString());
  if (written_ != path_ && ::rename(written_.c_str(), path_.c_str()) != 0) {
    Fail(std::strerror(errno));
  }
  file_.reset();
  written_.clear();
}

void PdfPrinter::Abort() { Discard(); }

void PdfPrinter::Discard() {
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  if (file_) {
    file_->close();
    file_.reset();
    if (written_ != path_) ::unlink(written_.c_str());
  }
  written_.clear();
}

void PdfPrinter::Fail(const std::string& why) {
  Discard();
  throw FileError(path_, why);
}

std::vector<std::string> PdfPrinter::FontNames() const { return InstalledFontNames(); }

namespace {

QtMessageHandler startUpHandler = nullptr;

// Qt looks for the runtime directory while it starts (to see whether it runs in a sandbox) and
// warns when the environment names none, as under cron or a service. corvant-cli never uses
// that directory; every other message goes on as before.
void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  if (startUpHandler != nullptr) {
    startUpHandler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

}  // namespace

HeadlessGui::HeadlessGui() {
  if (QCoreApplication::instance() != nullptr) return;
  startUpHandler = qInstallMessageHandler(StartUpMessage);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  qInstallMessageHandler(startUpHandler);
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
