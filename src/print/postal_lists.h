#pragma once

#include <string>
#include <vector>

#include "print/print_job.h"
#include "tables/postal_tables.h"

namespace corvant {

// The page title of postal list printout kind 11 to 20.
const char* PostalListTitle(int kind);

// A prefix text cut into n lines when it is wider than the column: n = width div column + 1,
// each break at the first ", " from character (length x l) div n on, the comma and its blank
// ending the line. measure gives a text's width.
template <typename Measure>
std::vector<std::string> BreakPrefixText(const std::string& text, int column, Measure measure);

// One list of the postal tables (kind 11 to 20) as the job's pages: a row per label with its
// prefixes, its text at the right margin, its second part in the centre and its third part
// below.
void PrintPostalList(PrintJob& job, const PostalTables& tables, int kind);

template <typename Measure>
std::vector<std::string> BreakPrefixText(const std::string& text, int column, Measure measure) {
  const int width = measure(text);
  if (column <= 0 || width <= column) return {text};
  const std::size_t n = static_cast<std::size_t>(width / column + 1);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t l = 1; l < n && start < text.size(); ++l) {
    const std::size_t from = std::max(start, text.size() * l / n);
    const std::size_t comma = text.find(", ", from);
    if (comma == std::string::npos) break;
    lines.push_back(text.substr(start, comma + 2 - start));
    start = comma + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace corvant
