/*
 * Runs menu commands inside one guard. RunCommand disables the menu, takes the directory lock when
 * asked, runs the command and turns any exception into a message through CommandErrorText. Every
 * call that gets past the commandRunning check ends in ResetSortTables. The shared flag
 * state.commandRunning makes a nested call return false at once.
 */
#include "app/command_frame.h"

#include <optional>
#include <stdexcept>

#include "common/convert.h"
#include "common/dir_lock.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "presort/run_reset.h"

namespace corvant {

void ResetSortTables(AppState& state, Ui& ui) {
  ResetRun(state.pieces, state.sort, RunReset::KeepCounts);
  HideProgressPicture(ui.Progress());
  ui.SetBusyCursor(false);
}

std::string CommandErrorText(const std::exception& error) {
  // FileError is tested first so that its message names the file's path.
  if (const auto* file = dynamic_cast<const FileError*>(&error)) {
    return "The file " + file->Path() + " could not be used (" + file->what() + ").";
  }
  if (dynamic_cast<const ConversionError*>(&error) != nullptr) return error.what();
  if (dynamic_cast<const std::out_of_range*>(&error) != nullptr) {
    return "List index out of bounds.";
  }
  return error.what();
}

std::string DirBusyMessage(const std::string& dir) {
  return "Another Corvant is working in the folder " + dir +
         ". Wait until it has finished, then try again.";
}

bool RunCommand(AppState& state, Ui& ui, const std::function<void()>& command, DirAccess access) {
  // A refused call changes neither the menu, the cursor nor the run.
  if (state.commandRunning) return false;
  state.commandRunning = true;
  ui.SetCommandsEnabled(false);
  ui.SetBusyCursor(true);
  bool completed = false;
  std::string failure;
  std::optional<DirLock> lock;
  try {
    if (access == DirAccess::Files) {
      // The windows repaint while the other program finishes.
      lock.emplace(state.programDir, kDirLockWait, [&ui] { ui.ProcessEvents(); });
    }
    // Only a Busy lock stops the command; any other lock state lets it run.
    if (lock && lock->GetState() == DirLock::State::Busy) {
      failure = DirBusyMessage(state.programDir);
    } else {
      command();
      completed = true;
    }
  } catch (const std::exception& e) {
    failure = CommandErrorText(e);
  } catch (...) {
    failure = "The command stopped on an unexpected error.";
  }
  // The lock is released before the message, so another Corvant is not kept waiting while the user
  // reads it.
  lock.reset();
  // The message comes with the arrow cursor, before the run is cleared away.
  if (!completed) {
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Error, failure, MsgButtons::Ok);
  }
  // This runs after success, failure and a busy folder alike.
  ResetSortTables(state, ui);
  state.commandRunning = false;
  ui.SetCommandsEnabled(true);
  return completed;
}

}  // namespace corvant
