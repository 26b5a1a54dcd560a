#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>

#include "app/app_state.h"
#include "common/ui.h"

namespace corvant {

// Brings the run back to its idle state after a command: the piece lists and every sort work
// table to their placeholder line (ResetRun in presort/run_reset.h), the progress picture
// hidden, the arrow cursor back. The counters of the last run (pieces read and rejected, list
// number, list ends) are kept.
void ResetSortTables(AppState& state, Ui& ui);

// What a command does with the files of the program directory (CVPrint, CVSort<n>.txt, the
// tables and settings in tables/).
enum class DirAccess {
  // Reads or writes them: sort, verify, labels, reprint, the table and settings editors. The
  // command runs under the directory's lock, so that a second Corvant working in the same
  // folder never mixes its files with this one's.
  Files,
  // Touches none of them: help, page setup.
  None,
};

// How long a command waits for another Corvant to finish in the same folder before it gives up.
inline constexpr std::chrono::milliseconds kDirLockWait{5000};

// The error message of a command that found another Corvant working in folder dir.
std::string DirBusyMessage(const std::string& dir);

// The text of the error message for a failure that stopped a command.
std::string CommandErrorText(const std::exception& error);

// Runs one menu command (or one corvant-cli command) inside the program's one guard: the whole
// menu is disabled while it runs, and the busy cursor shown; a number that is no number, a file
// that cannot be used or a list line that is not there ends the command with an error message
// naming it; whatever way the command ends, the run is reset, the arrow cursor restored and the
// menu enabled again. A command started while another one runs is refused. A command with
// DirAccess::Files first locks the program directory against other processes, waiting up to
// kDirLockWait while another one holds it; when the wait ends without the lock it says so
// (DirBusyMessage) and does not run. A directory where no lock file can be made (a read-only
// folder) is used without the lock: reading there is safe, and writing fails on its own. The lock
// is released when the command ends, whatever way it ends. Returns true when the command ran to
// its end.
bool RunCommand(AppState& state, Ui& ui, const std::function<void()>& command,
                DirAccess access = DirAccess::Files);

}  // namespace corvant
