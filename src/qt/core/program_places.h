#pragma once

#include <optional>
#include <string>

#include "app/program_dir.h"

namespace corvant {

// The user's own data folder for Corvant: $XDG_DATA_HOME/corvant, or ~/.local/share/corvant
// (QStandardPaths' generic data location followed by "corvant"). Empty when none is known.
std::string UserDataDir();

// The places of the program directory rule for an executable in executableDir, with the value
// of --dir when one was given.
ProgramDirPlaces StandardProgramDirPlaces(const std::string& executableDir,
                                          const std::optional<std::string>& given);

}  // namespace corvant
