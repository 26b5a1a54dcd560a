#pragma once

#include <QFont>
#include <QPointer>
#include <QSettings>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui.h"

class QDialog;
class QPrinter;

namespace corvant {

class ProgressControls;
class TCancelPrint;

// Shows the arrow over a dialog while a command has the busy cursor up, and puts the busy
// cursor back when the dialog closes.
class ArrowCursorScope {
 public:
  ArrowCursorScope();
  ~ArrowCursorScope();
  ArrowCursorScope(const ArrowCursorScope&) = delete;
  ArrowCursorScope& operator=(const ArrowCursorScope&) = delete;

 private:
  bool pushed_ = false;
};

// The Ui of the desktop program: real message boxes and file dialogs over the main window, the
// application's cursor, and the main window's progress controls.
//
// Tests answer in advance so that nothing waits for a person: setNextAnswer() and
// setNextFileName() queue answers for the next message boxes and file dialogs, and
// SetUnattended(true) answers any further one by itself (a message box with its first button, a
// file dialog with Cancel) instead of showing it. Everything shown is recorded.
class QtUi : public Ui {
 public:
  QtUi();
  ~QtUi() override;

  // The window that dialogs belong to (the main window).
  void SetParentWidget(QWidget* parent) { parent_ = parent; }
  QWidget* ParentWidget() const { return parent_; }
  void SetProgressView(ProgressView* view) { view_ = view; }
  void SetCommandsEnabledHandler(std::function<void(bool)> handler) {
    commandsEnabled_ = std::move(handler);
  }

  MsgResult Message(MsgKind kind, const std::string& text, MsgButtons buttons) override;
  std::optional<std::string> OpenFileName(const FileDialogOptions& options) override;
  std::optional<std::string> SaveFileName(const FileDialogOptions& options) override;
  void SetBusyCursor(bool busy) override;
  void ProcessEvents() override;
  ProgressView& Progress() override;
  void SetCommandsEnabled(bool enabled) override;
  // Any dialog model on its widget (dialog_widgets.cpp). Unattended, as a Ui with nobody to
  // ask answers.
  bool RunDialog(DialogModel& model) override;
  // Printing (print_ui.cpp): the print dialog runs over the program's printer, and every job
  // prints on it.
  void SetPrinter(QPrinter* printer);
  QPrinter* QtPrinter() const { return printer_; }
  Printer& GetPrinter() override;
  void ShowHelpTopic(int topic) override;
  void ShowHelpSearch() override;
  void ShowAbout() override {
    if (about_) about_();
  }
  void EndProgram() override {
    if (endProgram_) endProgram_();
  }
  void SetAboutHandler(std::function<void()> about) { about_ = std::move(about); }
  void SetEndProgramHandler(std::function<void()> end) { endProgram_ = std::move(end); }
  bool RunPrintDialog(PrintDialogSettings& settings) override;
  void ShowPrintingWindow(const std::string& pageText, std::function<void()> onCancel) override;
  void ClosePrintingWindow() override;
  // The "Printing" window, once a job has shown it (tests).
  TCancelPrint* PrintingWindow() const;

  // Runs a modal dialog with the arrow cursor; returns its result.
  int RunModal(QDialog& dialog);
  bool IsBusy() const { return busy_; }

  // Answers given in advance (tests).
  void setNextAnswer(MsgResult answer) { nextAnswers_.push_back(answer); }
  void setNextFileName(std::optional<std::string> name) { nextFileNames_.push_back(name); }
  void SetUnattended(bool unattended) { unattended_ = unattended; }
  bool Unattended() const { return unattended_; }
  const std::vector<ShownMessage>& ShownMessages() const { return shown_; }
  const std::vector<FileDialogOptions>& ShownFileDialogs() const { return fileDialogs_; }
  // A list file dropped on the main window: the next list file dialog is skipped and answered
  // with it.
  void SetDroppedFile(std::string file) { droppedFile_ = std::move(file); }
  void ClearDroppedFile() { droppedFile_.reset(); }
  void ClearShown() {
    shown_.clear();
    fileDialogs_.clear();
  }

 private:
  std::optional<std::optional<std::string>> AnswerFileDialogInAdvance(bool save);
  std::optional<std::string> RunFileDialog(const FileDialogOptions& options, bool save);

  QPointer<QWidget> parent_;
  ProgressView* view_ = nullptr;
  // Stands in for the main window's controls until it attaches them.
  std::unique_ptr<QWidget> spareHost_;
  std::unique_ptr<ProgressControls> spareView_;
  std::function<void(bool)> commandsEnabled_;
  bool busy_ = false;
  bool unattended_ = false;
  std::deque<MsgResult> nextAnswers_;
  std::deque<std::optional<std::string>> nextFileNames_;
  std::optional<std::string> droppedFile_;
  // The first list chosen since the current command started (PDF names are proposed after it).
  std::string firstListOfRun_;
  std::vector<ShownMessage> shown_;
  std::vector<FileDialogOptions> fileDialogs_;
  QPrinter* printer_ = nullptr;
  std::unique_ptr<Printer> desktopPrinter_;
  std::unique_ptr<Printer> previewPrinter_;  // print_preview.h, made when first chosen
  std::function<void()> about_, endProgram_;
  // Belongs to the main window when there is one, which may go first.
  QPointer<TCancelPrint> printingWindow_;
};

// The program's own user settings (the list folder last used, the print preview choice).
QSettings UserSettings();

// The face of the run dialogs' forms (field identification, "Load Another File?"): Liberation
// Sans, bold, 11 pixels.
QFont FormFont();

// Program texts are bytes of the Windows character set, which Latin-1 maps one to one; a text
// that is valid UTF-8 (a file name the system gave, alone or inside a message) is read as
// UTF-8. A typed text that Latin-1 cannot hold goes back as UTF-8.
QString FromProgramText(const std::string& text);
std::string ToProgramText(const QString& text);
// File names as the file system spells them.
QString FromFileName(const std::string& name);
std::string ToFileName(const QString& name);
// The folder of the last list file chosen (the program's user settings), or the empty text.
std::string LastListFolder();
void RememberListFolder(const std::string& listFile);
// The PDF file proposed for a printout when no printer is installed: beside the list, named
// after it and the printout's last word ("mylist-report.pdf"); empty without a list.
std::string PdfProposal(const std::string& listFile, const std::string& document);

}  // namespace corvant
