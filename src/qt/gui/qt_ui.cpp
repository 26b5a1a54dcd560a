/*
 * Implements the desktop Ui: conversion of texts and file names between the program's byte strings
 * and Qt, the user settings store, message boxes, file dialogs, the busy cursor and the progress
 * view. Message and the file dialogs first log what was asked, then use a queued answer if one
 * waits, then a default answer when unattended, and only then show a real dialog. Modal dialogs
 * run under ArrowCursorScope, so a wait cursor does not cover them. The first list chosen in a run
 * is kept in firstListOfRun_ until SetCommandsEnabled(false) clears it.
 */
#include "qt/gui/qt_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringDecoder>

#include "qt/gui/help_window.h"
#include "qt/gui/print_window.h"
#include "qt/gui/progress_controls.h"

namespace corvant {

QString FromProgramText(const std::string& text) {
  // File names come from the system in UTF-8 and go into captions and messages as they are;
  // the program's own texts are Latin-1, which is never valid UTF-8 once it leaves ASCII.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  // For example, "Müller" in UTF-8 decodes without error and is returned as it is, while the lone
  // Latin-1 byte 0xFC is a decoding error, so the same bytes are read again as Latin-1.
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Text that fits in Latin-1 is returned as Latin-1, like the program's own texts. A single
// character above 0xFF makes the whole string UTF-8, so that no character is lost.
std::string ToProgramText(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return text.toUtf8().toStdString();
  }
  return text.toLatin1().toStdString();
}

// File names use the system's local 8-bit encoding through QFile.
QString FromFileName(const std::string& name) { return QFile::decodeName(name.c_str()); }
std::string ToFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

namespace {

// The folder of the last list chosen, kept in the program's user settings.
constexpr const char* kListFolderKey = "lists/lastFolder";

}  // namespace

QFont FormFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

// A new QSettings object is made on each call; values persist in the settings store, not in the
// object.
QSettings UserSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Corvant"), QStringLiteral("Corvant"));
}

std::string LastListFolder() {
  return ToFileName(UserSettings().value(QLatin1String(kListFolderKey)).toString());
}

void RememberListFolder(const std::string& listFile) {
  UserSettings().setValue(QLatin1String(kListFolderKey),
                          QFileInfo(FromFileName(listFile)).absolutePath());
}

// The arrow is pushed only when an override cursor is already set. pushed_ records that, so the
// destructor pops only what was pushed.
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

// The printing window is deleted here only when it has no parent; otherwise the parent owns it. A
// wait cursor still set is popped.
QtUi::~QtUi() {
  if (printingWindow_ && printingWindow_->parent() == nullptr) delete printingWindow_.data();
  if (busy_) QApplication::restoreOverrideCursor();
}

MsgResult QtUi::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
  shown_.push_back(ShownMessage{kind, text, buttons});
  // An unattended run answers with the first button: Cancel for a Cancel-only box, and Ok
  // otherwise.
  const MsgResult firstButton = buttons == MsgButtons::Cancel ? MsgResult::Cancel : MsgResult::Ok;
  // A queued answer is used even when the run is attended, and every message is logged in shown_
  // before any answer.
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
  // Escape answers Ok only on an Ok-only box, and Cancel otherwise.
  box.setEscapeButton(buttons == MsgButtons::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
  ArrowCursorScope arrow;
  const int result = box.exec();
  // Any result other than Ok, closing the box included, counts as Cancel.
  return result == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

// An empty outer optional means a real dialog must run; an inner nullopt means the dialog counts
// as cancelled.
std::optional<std::optional<std::string>> QtUi::AnswerFileDialogInAdvance(bool save) {
  // A dropped file answers only open dialogs, and only once.
  if (!save && droppedFile_) {
    // A list dropped on the main window is the answer of the run's file dialog.
    auto name = std::move(droppedFile_);
    droppedFile_.reset();
    return name;
  }
  if (!nextFileNames_.empty()) {
    auto name = nextFileNames_.front();
    nextFileNames_.pop_front();
    return name;
  }
  if (unattended_) return std::optional<std::string>{};
  return std::nullopt;
}

std::optional<std::string> QtUi::RunFileDialog(const FileDialogOptions& given, bool save) {
  FileDialogOptions options = given;
  // A list is looked for where the last one was found.
  if (!save && options.initialDir.empty()) options.initialDir = LastListFolder();
  // The logged options include the folder filled in above.
  fileDialogs_.push_back(options);
  auto chosenList = [&](const std::string& name) {
    RememberListFolder(name);
    if (firstListOfRun_.empty()) firstListOfRun_ = name;
  };
  if (auto answer = AnswerFileDialogInAdvance(save)) {
    // A cancelled or empty answer is not remembered as a list.
    if (!save && *answer && !(*answer)->empty()) chosenList(**answer);
    return *answer;
  }

  QFileDialog dialog(parent_, FromProgramText(options.title), FromFileName(options.initialDir));
  dialog.setObjectName(save ? QStringLiteral("SaveDlog") : QStringLiteral("OpenDlog"));
  if (!options.filter.empty()) dialog.setNameFilter(FromProgramText(options.filter));
  if (!options.fileName.empty()) dialog.selectFile(FromFileName(options.fileName));
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!options.defaultExt.empty()) dialog.setDefaultSuffix(FromProgramText(options.defaultExt));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // A cancelled dialog or an empty selection gives nullopt; otherwise the first selected file is
  // the answer.
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  std::string chosen = ToFileName(dialog.selectedFiles().constFirst());
  if (!save) chosenList(chosen);
  return chosen;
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

// The early return keeps each set paired with one restore, since override cursors stack.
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

// Without a main-window view, a hidden host widget with a spare ProgressControls is made once, so
// callers always get a view.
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

// Disabling the commands clears the run's first list, so the next list chosen takes its place.
void QtUi::SetCommandsEnabled(bool enabled) {
  if (!enabled) firstListOfRun_.clear();
  if (commandsEnabled_) commandsEnabled_(enabled);
}

}  // namespace corvant
