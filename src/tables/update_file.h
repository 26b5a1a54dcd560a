#pragma once

#include <string>
#include <string_view>

#include "tables/postal_tables.h"
#include "tables/table_save.h"

namespace corvant {

inline constexpr const char* kUpdateFileName = "CVUpdate.txt";

// The header of a table's section in an update file ("%TD", "$EXCP", ...).
const char* UpdateHeader(PostalTable table);

// An update file read whole and checked: every section (header, 999 chart lines, count and
// label lines) and the tables it would give, together with the current ones, before anything
// is replaced. damaged is set when any of it is wrong; then changes is empty.
struct UpdateFileContent {
  bool damaged = false;
  std::string reason;    // for a log or the command line; the user sees one warning
  TableChanges changes;  // the replaced tables, whole (line 0 included), in file order
};
UpdateFileContent ReadUpdateFile(std::string_view bytes, const PostalTables& current);

// An update file holding every table, so that the tables of one machine can be imported on
// another unchanged.
std::string UpdateFileText(const PostalTables& tables);

}  // namespace corvant
