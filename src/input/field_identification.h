#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text_list.h"
#include "common/ui.h"
#include "input/list_reader.h"

namespace corvant {

inline constexpr const char* kZipFieldRequired =
    "Corvant cannot proceed until you tell it which field contains the zip codes. Double click "
    "on \"Zip Code:\" in the left column and click in the box where it should be located.";

// Proposes the four field numbers of a list: from the header names of a merge file, and when
// they name no zip field, from what the first three records hold. stateList is the postal
// state list (line 0 is its placeholder). Throws FileError.
ListFields IdentifyFields(const TextList& stateList, std::string_view format,
                          const std::string& fileName, int fieldCount);
// The same on the first lines of the file (up to four; fewer when the file is shorter).
ListFields ProposeFields(const TextList& stateList, std::string_view format,
                         const std::vector<std::string>& firstLines, int fieldCount);

// Shows the field dialog until the user cancels (false) or settles a zip field (true, fields
// updated).
bool ConfirmFields(Ui& ui, std::string_view format, const std::string& fileName, int recordCount,
                   int fieldCount, ListFields& fields);

}  // namespace corvant
