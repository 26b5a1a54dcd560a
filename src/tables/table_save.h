#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tables/postal_tables.h"

namespace corvant {

// New contents for some of the postal tables.
using TableChanges = std::vector<std::pair<PostalTable, TextList>>;

// Writes the changed tables to their files in dataDir and only then puts them in memory. Every
// file is written to a temporary file beside it first and the temporary files are renamed into
// place afterwards; when any step fails the files already renamed get their old content back,
// the tables in memory stay as they were, and FileError names the file that failed.
void ReplaceTables(PostalTables& tables, const TableChanges& changes, const std::string& dataDir);

}  // namespace corvant
