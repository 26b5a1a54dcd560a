#include "qt/gui/qt_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "qt/gui/help_window.h"
#include "qt/gui/print_window.h"
#include "qt/gui/progress_controls.h"

namespace corvant {

QString FromProgramText(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToProgramText(const QString& text) { return text.toLatin1().toStdString(); }

ArrowCursorScope::ArrowCursorScope() {
  if (QApplication::overrideCursor() != nullptr) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    pushed_ = true;
  }
}

ArrowCursorScope::~ArrowCursorScope() {
  if (pushed_) QApplication::restoreOverrideCursor();
}

QtUi::QtUi() = default;

QtUi::~QtUi() {
  if (printingWindow_ && printingWindow_->parent() == nullptr) delete printingWindow_.data();
  if (busy_) QApplication::restoreOverrideCursor();
}

MsgResult QtUi::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
  shown_.push_back(ShownMessage{kind, text, buttons});
  const MsgResult firstButton = buttons == MsgButtons::Cancel ? MsgResult::Cancel : MsgResult::Ok;
  if (!nextAnswers_.empty()) {
    const MsgResult answer = nextAnswers_.front();
    nextAnswers_.pop_front();
    return answer;
  }
  if (unattended_) return firstButton;

  QMessageBox::Icon icon = QMessageBox::Information;
  QString title;
  switch (kind) {
    case MsgKind::Warning:
      icon = QMessageBox::Warning;
      title = QStringLiteral("Warning");
      break;
    case MsgKind::Error:
      icon = QMessageBox::Critical;
      title = QStringLiteral("Error");
      break;
    case MsgKind::Information:
      icon = QMessageBox::Information;
      title = QStringLiteral("Information");
      break;
    case MsgKind::Confirmation:
      icon = QMessageBox::Question;
      title = QStringLiteral("Confirm");
      break;
  }
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  if (buttons == MsgButtons::Cancel) set = QMessageBox::Cancel;
  if (buttons == MsgButtons::OkCancel) set = QMessageBox::Ok | QMessageBox::Cancel;
  QMessageBox box(icon, title, FromProgramText(text), set, parent_);
  box.setDefaultButton(buttons == MsgButtons::Cancel ? QMessageBox::Cancel : QMessageBox::Ok);
  box.setEscapeButton(buttons == MsgButtons::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
  ArrowCursorScope arrow;
  const int result = box.exec();
  return result == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

std::optional<std::optional<std::string>> QtUi::AnswerFileDialogInAdvance() {
  if (!nextFileNames_.empty()) {
    auto name = nextFileNames_.front();
    nextFileNames_.pop_front();
    return name;
  }
  if (unattended_) return std::optional<std::string>{};
  return std::nullopt;
}

std::optional<std::string> QtUi::RunFileDialog(const FileDialogOptions& options, bool save) {
  fileDialogs_.push_back(options);
  if (auto answer = AnswerFileDialogInAdvance()) return *answer;

  QFileDialog dialog(parent_, FromProgramText(options.title), FromProgramText(options.initialDir));
  dialog.setObjectName(save ? QStringLiteral("SaveDlog") : QStringLiteral("OpenDlog"));
  if (!options.filter.empty()) dialog.setNameFilter(FromProgramText(options.filter));
  if (!options.fileName.empty()) dialog.selectFile(FromProgramText(options.fileName));
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!options.defaultExt.empty()) dialog.setDefaultSuffix(FromProgramText(options.defaultExt));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

std::optional<std::string> QtUi::OpenFileName(const FileDialogOptions& options) {
  return RunFileDialog(options, false);
}

std::optional<std::string> QtUi::SaveFileName(const FileDialogOptions& options) {
  return RunFileDialog(options, true);
}

int QtUi::RunModal(QDialog& dialog) {
  ArrowCursorScope arrow;
  return dialog.exec();
}

void QtUi::SetBusyCursor(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtUi::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

ProgressView& QtUi::Progress() {
  if (view_ != nullptr) return *view_;
  if (!spareView_) {
    spareHost_ = std::make_unique<QWidget>();
    spareView_ = std::make_unique<ProgressControls>(spareHost_.get());
  }
  return *spareView_;
}

void QtUi::ShowHelpTopic(int topic) { corvant::ShowHelpTopic(topic); }

void QtUi::ShowHelpSearch() { corvant::ShowHelpSearch(); }

void QtUi::SetCommandsEnabled(bool enabled) {
  if (commandsEnabled_) commandsEnabled_(enabled);
}

}  // namespace corvant
