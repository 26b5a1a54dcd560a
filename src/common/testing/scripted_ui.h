#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/testing/recording_canvas.h"
#include "common/ui.h"

namespace corvant {

// A progress view that records captions and visibility and draws on recording canvases.
class RecordingProgressView : public ProgressView {
 public:
  RecordingProgressView() : image1_(100, 100), image2_(200, 200) {}
  Canvas& JobImage() override { return image1_; }
  Canvas& StepImage() override { return image2_; }
  RecordingCanvas& Image1() { return image1_; }
  RecordingCanvas& Image2() { return image2_; }
  void SetTopLabel(const std::string& text) override { top = text; }
  void SetBottomLabel(const std::string& text) override { bottom = text; }
  void SetSticker(const std::string& text) override { sticker = text; }
  void SetVisible(ProgressPart part, bool visible) override {
    this->visible[static_cast<int>(part)] = visible;
  }
  void Update() override { ++updates; }
  bool IsVisible(ProgressPart part) const { return visible[static_cast<int>(part)]; }

  std::string top, bottom, sticker;
  bool visible[5] = {false, false, false, false, false};
  int updates = 0;

 private:
  RecordingCanvas image1_, image2_;
};

// The answer to one print dialog: OK with these values, or Cancel (nullopt).
struct PrintChoice {
  int fromPage = 1;
  int toPage = 9999;
  int copies = 1;
};

// A Ui for tests: answers message boxes and file dialogs from queues given in advance and
// records everything shown. A message box with no queued answer is answered with its first
// button (OK, or Cancel for a Cancel-only box); a file dialog with none is cancelled.
class ScriptedUi : public Ui {
 public:
  MsgResult Message(MsgKind kind, const std::string& text, MsgButtons buttons) override;
  std::optional<std::string> OpenFileName(const FileDialogOptions& options) override;
  std::optional<std::string> SaveFileName(const FileDialogOptions& options) override;
  void SetBusyCursor(bool busy) override;
  void ProcessEvents() override;
  ProgressView& Progress() override { return progress; }
  void SetCommandsEnabled(bool enabled) override {
    commandsEnabled = enabled;
    ++commandsEnabledChanges;
  }
  bool RunPrintDialog(PrintDialogSettings& settings) override;
  void ShowPrintingWindow(const std::string& pageText, std::function<void()> onCancel) override;
  void ClosePrintingWindow() override;
  // A dialog runs as a person would use it: activated, answered, and on OK accepted; an OK
  // that the model refuses shows the dialog again, with the next answer. The queued answers go
  // first, then answerDialogs when set; with neither the dialog is cancelled.
  bool RunDialog(DialogModel& model) override;
  Printer& GetPrinter() override { return printer; }
  void ShowHelpTopic(int topic) override { helpTopics.push_back(topic); }

  std::deque<MsgResult> messageAnswers;
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  // An answer changes the model as the user would and returns true for OK, false for Cancel.
  using DialogAnswer = std::function<bool(DialogModel&)>;
  std::deque<DialogAnswer> dialogAnswers;
  DialogAnswer answerDialogs;

  std::vector<ShownMessage> messages;
  std::vector<FileDialogOptions> openDialogs;
  std::vector<FileDialogOptions> saveDialogs;
  std::vector<std::string> dialogs;  // the form name at every showing of a dialog
  std::vector<int> helpTopics;
  bool busy = false;
  int busyChanges = 0;
  int processEventsCalls = 0;
  bool commandsEnabled = true;
  int commandsEnabledChanges = 0;
  RecordingProgressView progress;

  // Print dialogs: each answer in turn; with none left the dialog is confirmed unchanged.
  std::deque<std::optional<PrintChoice>> printAnswers;
  std::vector<PrintDialogSettings> printDialogs;  // the settings each dialog offered
  // The "Printing" window: the page texts shown, how often it was closed, whether it is up.
  std::vector<std::string> printingPages;
  int printingCloses = 0;
  bool printingVisible = false;
  // Clicks Cancel at the first ProcessEvents while the window shows this page text.
  std::string cancelPrintingOnPage;
  // Every print job prints here.
  RecordingPrinter printer;

 private:
  std::function<void()> onCancel_;
};

// OK on a dialog as it is shown.
inline ScriptedUi::DialogAnswer PressOk() {
  return [](DialogModel&) { return true; };
}
inline ScriptedUi::DialogAnswer PressCancel() {
  return [](DialogModel&) { return false; };
}

// An answer for a dialog of model type M; a dialog of another type fails the test with
// std::bad_cast.
template <class M, class F>
ScriptedUi::DialogAnswer AnswerAs(F answer) {
  return [answer = std::move(answer)](DialogModel& model) mutable {
    return answer(dynamic_cast<M&>(model));
  };
}

}  // namespace corvant
