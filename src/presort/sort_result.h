#pragma once

#include <string>

#include "common/ui.h"
#include "input/piece_store.h"
#include "presort/sort_tables.h"

namespace corvant {

inline constexpr const char* kSortResultFile = "CVPrint";
inline constexpr const char* kNoSortResultMessage =
    "You must sort a file before you print sack labels or reprint a report";

// Writes the finished sort as "CVPrint" in programDir, replacing the old file whole (through a
// temporary file). Throws FileError.
void SaveSortResult(const PieceStore& pieces, const SortTables& sort,
                    const std::string& programDir);

enum class SortResultMode { Complete, Labels };

// Reads "CVPrint" from programDir into freshly reset tables. Both modes read and check the whole
// file; labels mode keeps only the header and the receptacles. Without the file, or when the
// file is damaged (it ends early or goes on past its end, its last line has no line end, a
// number is not one, a count is below 0 or above the pieces read, a rejected or questionable
// piece's code is below 100000), tells the user, resets the tables and returns false.
bool LoadSortResult(Ui& ui, SortResultMode mode, const std::string& programDir, PieceStore& pieces,
                    SortTables& sort);

}  // namespace corvant
