#pragma once

#include <string>
#include <vector>

#include "app/app_state.h"
#include "common/ui.h"

namespace corvant {

inline constexpr const char* kTablesMissingMessage =
    "The directories probably were not created properly when you unzipped the corvant.zip "
    "file. Corvant will close. Please read the CVREADME.txt file.";
inline constexpr const char* kTablesUnreadablePrefix =
    "Corvant could not read these files in its tables folder: ";

inline constexpr const char* kTablesDamagedPrefix = "Corvant cannot use its postal lists: ";
inline constexpr const char* kTablesDamagedEnd =
    " Run corvant-cli check-tables to list every problem.";

// The 23 files of the data directory in their loading order.
const std::vector<std::string>& DataFileNames();

// Removes the temporary files that killed runs left in the program and data directories (see
// RemoveStaleTempFiles), then loads the postal lists, the settings and the rates from
// state.dataDir, replacing what was in memory, and resets the piece store and the sort tables.
// Without "tdchrt.dat" it shows the closing message, sets tablesLoadFailed and changes nothing
// else. Files that cannot be read are named in one error message and left empty. Postal lists
// that fail the checks of check-tables are not trusted: the first problem is shown, naming its
// file and line, tablesLoadFailed is set and nothing changes. Returns !tablesLoadFailed.
bool LoadTablesAndSettings(AppState& state, Ui& ui);

}  // namespace corvant
