#pragma once

#include <exception>
#include <functional>
#include <string>

#include "app/app_state.h"
#include "common/ui.h"

namespace corvant {

// Brings the run back to its idle state: the piece lists and every sort work table to their
// placeholder line, the progress picture hidden, the arrow cursor back. The counters of the last
// run (pieces read and rejected, list number, list ends) are kept.
void ResetSortTables(AppState& state, Ui& ui);

// The text of the error message for a failure that stopped a command.
std::string CommandErrorText(const std::exception& error);

// Runs one menu command (or one corvant-cli command) inside the program's one guard: the whole
// menu is disabled while it runs, and the busy cursor shown; a number that is no number, a file
// that cannot be used or a list line that is not there ends the command with an error message
// naming it; whatever way the command ends, the run is reset, the arrow cursor restored and the
// menu enabled again. A command started while another one runs is refused. Returns true when
// the command ran to its end.
bool RunCommand(AppState& state, Ui& ui, const std::function<void()>& command);

}  // namespace corvant
