/*
 * Reads an update file of postal tables, checks it against the current tables and returns either
 * the replacements or a damaged result with its reason; it also writes every current table out in
 * the same format. ReadUpdateFile works in two passes. The first cuts the lines into sections at
 * header lines. The second checks the tables the import would give, where each table comes from
 * the file's section if there is one and from the current tables otherwise. The changes come back
 * in the TableChanges form that ReplaceTables takes, and UpdateFileText writes text that
 * ReadUpdateFile can read back.
 */
#include "tables/update_file.h"

#include <cstdlib>
#include <map>

#include "common/convert.h"
#include "tables/table_rules.h"

namespace corvant {

namespace {

// One header per table, indexed by the table's numeric value, so the order must follow
// PostalTable's enumerators; UpdateHeader and UpdateFileText index it the same way.
const char* const kHeaders[kPostalTableCount] = {
    "%TD",   "$TD",    "%SCF",   "$SCF",  "%TDSC", "$TDSC", "%ADC",  "$ADC",  "%AADC",
    "$AADC", "%STATE", "$STATE", "$EXCP", "%DBMC", "$DBMC", "$BMCA", "%NBMC", "$NBMC"};

// The whole line must equal a header, so a header line with trailing blanks is taken as an
// ordinary line and skipped by the section loop.
bool HeaderTable(const std::string& line, PostalTable& table) {
  for (int t = 0; t < kPostalTableCount; ++t) {
    if (line == kHeaders[t]) {
      table = static_cast<PostalTable>(t);
      return true;
    }
  }
  return false;
}

// Spaces and tabs only; an empty line counts as blank too.
bool IsBlankLine(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

// The count line: blanks, then a decimal integer; the rest of the line is ignored.
bool ReadCount(const std::string& line, long long& n) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  std::size_t j = i;
  if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
  // At most nine digits are taken, so "1234567890" reads as 123456789 and the value always fits an
  // int count. A sign with no digit after it stops at the next check.
  const std::size_t digits = j;
  while (j < line.size() && line[j] >= '0' && line[j] <= '9' && j - digits < 9) ++j;
  if (j == digits) return false;
  // The sign goes along with the digits, so "-5" gives -5, which the caller then rejects as fewer
  // than 1.
  n = StrToInt64(line.substr(i, j - i));
  return true;
}

// Leaves changes empty, as a damaged result must have them.
UpdateFileContent Damaged(std::string reason) {
  UpdateFileContent out;
  out.damaged = true;
  out.reason = std::move(reason);
  return out;
}

}  // namespace

const char* UpdateHeader(PostalTable table) { return kHeaders[static_cast<int>(table)]; }

UpdateFileContent ReadUpdateFile(std::string_view bytes, const PostalTables& current) {
  // Drops a UTF-8 byte order mark so that the first header compares equal.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const TextList lines = TextList::FromText(bytes);
  const int count = lines.Count();
  // Only the first line's form is checked here; later lines that are not headers are skipped
  // silently by the loop below.
  if (count == 0 || (lines[0].rfind('%', 0) != 0 && lines[0].rfind('$', 0) != 0)) {
    return Damaged("the first line does not start with \"%\" or \"$\"");
  }
  std::map<PostalTable, TextList> found;
  std::vector<PostalTable> order;
  // Each header consumes its whole section, so a line inside a chart's 999 lines that looks like a
  // header is taken as chart data, not as a new section.
  for (int i = 0; i < count;) {
    PostalTable table;
    if (!HeaderTable(lines[i], table)) {
      ++i;
      continue;
    }
    const std::string header = lines[i];
    const int headerLine = i + 1;
    ++i;
    TextList body;
    body.Add("");
    if (IsChart(table)) {
      // A chart has exactly 999 lines and no count. With 1000 lines in all and the header first, i
      // is 1 and 1 + 999 = 1000 is not above 1000, so it passes.
      if (i + 999 > count) {
        return Damaged("the section " + header + " at line " + IntToStr(headerLine) +
                       " has fewer than 999 lines");
      }
      for (int p = 1; p <= 999; ++p, ++i) body.Add(lines[i]);
    } else {
      while (i < count && IsBlankLine(lines[i])) ++i;
      long long n = 0;
      if (i >= count || !ReadCount(lines[i], n)) {
        return Damaged("the section " + header + " at line " + IntToStr(headerLine) +
                       " has no count of its lines");
      }
      if (n < 1) {
        return Damaged("the section " + header + " at line " + IntToStr(headerLine) +
                       " counts fewer than 1 line");
      }
      ++i;
      // Checked after i has moved past the count line, so n must fit in the lines still left.
      if (n > count - i) {
        return Damaged("the section " + header + " at line " + IntToStr(headerLine) +
                       " has fewer than " + IntToStr(n) + " lines");
      }
      for (long long k = 0; k < n; ++k, ++i) body.Add(lines[i]);
    }
    // A table repeated in the file keeps the position of its first section in order, but takes the
    // body of its last.
    if (!found.count(table)) order.push_back(table);
    found[table] = std::move(body);  // a later section of the same table wins
  }

  // The tables as they would be after the import.
  auto after = [&](PostalTable t) -> const TextList& {
    // This lets a chart be checked against a list given in the same file, even when that list's
    // section comes later.
    auto it = found.find(t);
    return it == found.end() ? current.Table(t) : it->second;
  };
  // The map is walked in table order, not file order, so the problem reported is the first one in
  // table order.
  for (const auto& [table, body] : found) {
    const std::string header = UpdateHeader(table);
    if (IsChart(table)) {
      for (int p = 1; p <= 999; ++p) {
        long long v;
        try {
          v = StrToInt64(body[p]);
        } catch (const ConversionError&) {
          return Damaged(header + " line " + IntToStr(p) + " is not an integer");
        }
        // The sign is ignored, so -7 and 7 name the same label; 0 names none.
        const long long label = std::llabs(v);
        for (PostalTable list : ListsOfChart(table)) {
          // Each list the chart indexes must have a non-empty line at that label. A list with
          // Count 50 holds labels 1 to 49, so 50 or more is missing.
          if (label > 0 &&
              (label >= after(list).Count() || after(list)[static_cast<int>(label)].empty())) {
            return Damaged(header + " line " + IntToStr(p) + " names label " + IntToStr(label) +
                           ", which " + UpdateHeader(list) + " does not have");
          }
        }
      }
    } else {
      // k starts past the placeholder, so it is also the line number within the section that the
      // message reports.
      for (int k = 1; k < body.Count(); ++k) {
        const std::string problem = LabelFormProblem(table, body[k]);
        if (!problem.empty()) return Damaged(header + " line " + IntToStr(k) + ": " + problem);
      }
    }
  }
  // Labels that the charts in force name must stay in their lists too.
  for (const auto& [table, body] : found) {
    // This is the other direction: when a list is replaced but a chart that uses it is not, every
    // label the current chart names must still be in the new list.
    if (IsChart(table)) continue;
    for (int t = 0; t < kPostalTableCount; ++t) {
      const auto chart = static_cast<PostalTable>(t);
      if (!IsChart(chart) || found.count(chart)) continue;
      for (PostalTable list : ListsOfChart(chart)) {
        if (list != table) continue;
        // Also bounded by the current chart's Count, so a short chart is checked only as far as it
        // goes.
        for (int p = 1; p <= 999 && p < current.Table(chart).Count(); ++p) {
          long long v;
          try {
            v = StrToInt64(current.Table(chart)[p]);
          } catch (const ConversionError&) {
            continue;  // the current chart is not this file's fault
          }
          const long long label = std::llabs(v);
          if (label > 0 && (label >= body.Count() || body[static_cast<int>(label)].empty())) {
            return Damaged(std::string(UpdateHeader(table)) + " has no label " +
                           IntToStr(std::llabs(v)) + ", which " + PostalTableFile(chart) +
                           " names");
          }
        }
      }
    }
  }
  // Compared on the tables after the import, so a file that replaces only one of the two lists
  // must match the other list's current count.
  if (after(PostalTable::DbmcList).Count() != after(PostalTable::BmcEntryList).Count()) {
    return Damaged("$DBMC and $BMCA have different numbers of labels");
  }

  UpdateFileContent out;
  // Moving out of found is done last, after every check has passed.
  for (PostalTable t : order) out.changes.emplace_back(t, std::move(found[t]));
  return out;
}

std::string UpdateFileText(const PostalTables& tables) {
  std::string out;
  for (int t = 0; t < kPostalTableCount; ++t) {
    const auto table = static_cast<PostalTable>(t);
    const TextList& lines = tables.Table(table);
    out += kHeaders[t];
    out += "\r\n";
    if (!IsChart(table)) {
      out += IntToStr(lines.Count() - 1);
      out += "\r\n";
    }
    for (int i = 1; i < lines.Count(); ++i) {
      out += lines[i];
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace corvant
