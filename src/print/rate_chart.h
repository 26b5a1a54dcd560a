#pragma once

#include <string>

#include "print/print_job.h"
#include "settings/settings.h"

namespace corvant {

inline constexpr const char* kRateChartDocTitle = "Corvant Rates Chart";

// Chart kinds: a per-piece chart, or a piece/pound chart with its "Per Piece" row above the
// "Per Pound" entry rows.
inline constexpr int kPerPieceChart = 3;
inline constexpr int kPiecePoundChart = 4;

// Draws one chart with its top at the current y: the title, the column headings, and for each
// row the rate lines from firstLine on, columns to a row, each rate's text as stored. Leaves
// the pen at the left edge below the chart's bottom spacing and returns the next rate line.
int PrintRateChart(PrintJob& job, const SettingsList& rates, const std::string& title, int kind,
                   int columns, int firstLine);

// The rate chart page: the title with today's date and the six charts of rate lines 1 to 86.
// One page, no running header; copies are separate documents and Cancel stops further copies.
void PrintRateCharts(PrintJob& job, const SettingsList& rates);

}  // namespace corvant
