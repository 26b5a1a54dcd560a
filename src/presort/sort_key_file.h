#pragma once

#include <string>

#include "presort/passes.h"

namespace corvant {

inline constexpr const char* kSortKeyFileFailedMessage =
    "Corvant could not create this output file.";

// The standard name of the sort key file of list n: programDir + "CVSort" + n + ".txt".
std::string SortKeyFileName(const std::string& programDir, int list);

// The endorsement line of a piece in a container with this label, asterisks in front to 20
// characters.
std::string EndorsementLine(const PostalTables& tables, MailCode mailCode,
                            const std::string& label);

// Writes one sort key file per list of the run when the preferences ask for it: for every
// record its tray or sack, its package or group, its zip row and its endorsement line, in the
// list's own record order. Reads the finished sort; changes nothing in it. A file that cannot be
// written is told to the user and skipped; returns false when that happened.
bool WriteSortKeyFile(PresortContext& ctx, const std::string& programDir);

}  // namespace corvant
