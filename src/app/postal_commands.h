#pragma once

#include <string>

#include "app/app_state.h"
#include "common/ui.h"

namespace corvant {

inline constexpr const char* kNoUpdateFileMessage =
    "This option updates the Corvant postal lists. A special CVUpdate.txt file is needed.";
inline constexpr const char* kDamagedUpdateMessage =
    "The update file is damaged and could not be loaded properly.";
inline constexpr const char* kUpdatedMessage = "The file has been updated.";

// The label editor of one postal list kind (1 to 10), shown until the user closes it.
void EditPostalList(AppState& state, Ui& ui, int kind);

// Imports the update file at path: checks all of it, then replaces its tables in their files
// and in memory together, then renames it to "CV" + mmyy + ".txt" (or the first free
// "CV" + mmyy + "-2.txt", ...). The outcome is told in messages; returns true when the tables
// were replaced.
bool ImportUpdateFile(AppState& state, Ui& ui, const std::string& path, const std::string& mmyy);

// The current month and year as four digits, as in 0797.
std::string MonthYearNow();

}  // namespace corvant
