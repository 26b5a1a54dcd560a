#include "common/testing/scripted_ui.h"

namespace corvant {

MsgResult ScriptedUi::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
  messages.push_back(ShownMessage{kind, text, buttons});
  if (!messageAnswers.empty()) {
    MsgResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
  }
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

void ScriptedUi::SetBusyCursor(bool b) {
  busy = b;
  ++busyChanges;
}

}  // namespace corvant
