/*
 * Implements ScriptedUi. Each call first records what was shown in a public member and then takes
 * its answer from the front of the matching queue, using a default once that queue is empty.
 * ProcessEvents is where the scripted Cancel of the printing window fires, through the callback
 * that ShowPrintingWindow stored.
 */
#include "common/testing/scripted_ui.h"

namespace corvant {

MsgResult ScriptedUi::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
  messages.push_back(ShownMessage{kind, text, buttons});
  if (!messageAnswers.empty()) {
    MsgResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
  }
  // Every button set other than Cancel-only is answered Ok.
  return buttons == MsgButtons::Cancel ? MsgResult::Cancel : MsgResult::Ok;
}

std::optional<std::string> ScriptedUi::OpenFileName(const FileDialogOptions& options) {
  openDialogs.push_back(options);
  if (openAnswers.empty()) return std::nullopt;
  auto r = openAnswers.front();
  openAnswers.pop_front();
  return r;
}

std::optional<std::string> ScriptedUi::SaveFileName(const FileDialogOptions& options) {
  saveDialogs.push_back(options);
  if (saveAnswers.empty()) return std::nullopt;
  auto r = saveAnswers.front();
  saveAnswers.pop_front();
  return r;
}

// The loop repeats only while the model's Accept refuses. Each showing records the form name
// again, calls Activate again and takes a fresh answer.
bool ScriptedUi::RunDialog(DialogModel& model) {
  for (;;) {
    dialogs.push_back(model.FormName());
    model.Activate();
    DialogAnswer answer;
    if (!dialogAnswers.empty()) {
      answer = std::move(dialogAnswers.front());
      dialogAnswers.pop_front();
    } else {
      answer = answerDialogs;
    }
    // An empty answer function counts as Cancel, just like an answer that returns false.
    if (!answer || !answer(model)) return false;
    if (model.Accept()) return true;
  }
}

void ScriptedUi::SetBusyCursor(bool b) {
  busy = b;
  ++busyChanges;
}

void ScriptedUi::ProcessEvents() {
  ++processEventsCalls;
  // Only the most recently shown page text is compared. The request is cleared so it fires once,
  // and the window counts as hidden before the callback runs.
  if (printingVisible && !cancelPrintingOnPage.empty() && !printingPages.empty() &&
      printingPages.back() == cancelPrintingOnPage && onCancel_) {
    cancelPrintingOnPage.clear();
    printingVisible = false;
    onCancel_();
  }
}

bool ScriptedUi::RunPrintDialog(PrintDialogSettings& settings) {
  printDialogs.push_back(settings);
  if (printAnswers.empty()) return true;
  auto answer = printAnswers.front();
  printAnswers.pop_front();
  // A nullopt answer is a Cancel and leaves the settings as they were; otherwise only the page
  // range and the copies are replaced.
  if (!answer) return false;
  settings.fromPage = answer->fromPage;
  settings.toPage = answer->toPage;
  settings.copies = answer->copies;
  return true;
}

void ScriptedUi::ShowPrintingWindow(const std::string& pageText, std::function<void()> onCancel) {
  printingPages.push_back(pageText);
  printingVisible = true;
  // A later window replaces the stored callback.
  onCancel_ = std::move(onCancel);
}

void ScriptedUi::ClosePrintingWindow() {
  ++printingCloses;
  // The callback is kept, but ProcessEvents no longer fires it because the window is marked as not
  // visible.
  printingVisible = false;
}

}  // namespace corvant
