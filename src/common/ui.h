#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/dialog_model.h"

namespace corvant {

enum class MsgKind { Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, Cancel, OkCancel };
enum class MsgResult { Ok, Cancel };

struct FileDialogOptions {
  std::string title;
  std::string filter;      // Qt-style filter, e.g. "Text files (*.txt);;All files (*)"
  std::string defaultExt;  // without the dot
  std::string initialDir;
  std::string fileName;  // proposed name
  bool overwritePrompt = false;
};

// The main window's two file dialogs: choosing a mailing list and naming the sort key file.
FileDialogOptions OpenDlogOptions();
FileDialogOptions SaveDlogOptions();

// One message box as it was shown.
struct ShownMessage {
  MsgKind kind;
  std::string text;
  MsgButtons buttons;
  bool operator==(const ShownMessage&) const = default;
};

// The parts of the main window that show a run's progress.
enum class ProgressPart { Image1, Stckr, TopLabel, BottomLabel, Image2 };

// The main window's progress controls as the core sees them.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  virtual Canvas& JobImage() = 0;   // Image1, 100 x 100
  virtual Canvas& StepImage() = 0;  // Image2, 200 x 200
  virtual void SetTopLabel(const std::string& text) = 0;
  virtual void SetBottomLabel(const std::string& text) = 0;
  virtual void SetSticker(const std::string& text) = 0;
  virtual void SetVisible(ProgressPart part, bool visible) = 0;
  // Shows what was drawn on the two images.
  virtual void Update() = 0;
};

// The help topic of the print dialog and the print preview.
inline constexpr int kPrintingHelpTopic = 45;

// The values of the print dialog that a job reads and the dialog offers.
struct PrintDialogSettings {
  int fromPage = 1;
  int toPage = 9999;
  int maxPage = 9999;
  int copies = 1;
  bool pageNumbers = true;  // a page range can be chosen (off for the rate chart)
  // The printout the dialog is shown for ("Corvant Sort Report"), while it is shown; not one of
  // the values the user chooses.
  std::string document;
  bool operator==(const PrintDialogSettings& o) const {
    return fromPage == o.fromPage && toPage == o.toPage && maxPage == o.maxPage &&
           copies == o.copies && pageNumbers == o.pageNumbers;
  }
};

// Everything the core asks of the person at the screen. The desktop program answers with real
// dialogs; tests answer from a script; corvant-cli prints messages and answers as its options say.
class Ui {
 public:
  virtual ~Ui() = default;

  virtual MsgResult Message(MsgKind kind, const std::string& text, MsgButtons buttons) = 0;
  // The chosen file, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> OpenFileName(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SaveFileName(const FileDialogOptions& options) = 0;
  virtual void SetBusyCursor(bool busy) = 0;
  // Lets pending window messages through (repaints, the Cancel button of the printing window).
  virtual void ProcessEvents() = 0;
  virtual ProgressView& Progress() = 0;
  // Disables the whole menu while a command runs (so no second command starts while the run
  // lets window messages through) and enables it again afterwards.
  virtual void SetCommandsEnabled(bool /*enabled*/) {}

  // The print dialog: offers the settings and puts the user's choice back into them. False when
  // it is cancelled. Without a person to ask, the settings are taken as they are.
  virtual bool RunPrintDialog(PrintDialogSettings& settings) {
    (void)settings;
    return true;
  }
  // The non-modal "Printing" window: shows pageText in its page label and comes to the front.
  // Its Cancel button hides it and calls onCancel, which the job checks at its next page break.
  virtual void ShowPrintingWindow(const std::string& pageText, std::function<void()> onCancel) {
    (void)pageText;
    (void)onCancel;
  }
  virtual void ClosePrintingWindow() {}
  // Runs a modal dialog on its model (see DialogModel): true for OK, false for Cancel. A Ui
  // with nobody to ask answers as RunDialogWithoutPerson does.
  virtual bool RunDialog(DialogModel& model) { return RunDialogWithoutPerson(model); }

  // The program's printer, on which every print job prints (the system printer, a PDF file or
  // a test log).
  virtual Printer& GetPrinter() = 0;

  // The help viewer: one topic, or the keyword search.
  virtual void ShowHelpTopic(int topic) { (void)topic; }
  virtual void ShowHelpSearch() {}
  // The welcome dialog in its About role; it reloads the tables when it is activated.
  virtual void ShowAbout() {}
  // Closes the program's windows and leaves.
  virtual void EndProgram() {}

  // Runs a dialog without a person: preset (the values the caller already knows, such as field
  // numbers given on a command line) is applied, then the dialog is activated, and OK is
  // pressed once when the model says OK is the answer of nobody; a refused OK cancels.
  static bool RunDialogWithoutPerson(DialogModel& model,
                                     const std::function<void(DialogModel&)>& preset = {});
};

}  // namespace corvant
