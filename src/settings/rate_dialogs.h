#pragma once

#include <string>
#include <vector>

#include "common/ui.h"
#include "settings/settings.h"

namespace corvant {

// One of the six rate dialogs: a grid of boxes, each bound to one line of the rate list by its
// place in the grid.
struct RateDialogSpec {
  int number;           // 1 to 6
  const char* form;     // TrateDlog1 ... TrateDlog6
  const char* heading;  // the text above the grid
  bool letters;         // five columns (with 3-dg and 5-dg) instead of four
  bool piecePound;      // a "Per Piece" row above the "Per Pound" entry rows
  int firstLine;        // the line of the top-left box
  int lastLine;
};

// Dialog n (1 to 6).
const RateDialogSpec& RateDialog(int n);
// Columns and rows of the grid (rows include the "Per Piece" row).
int RateDialogColumns(const RateDialogSpec& dialog);
int RateDialogRows(const RateDialogSpec& dialog);
// The rate line of the box in that row and column.
int RateBoxLine(const RateDialogSpec& dialog, int row, int column);
// The boxes' lines in grid order, row by row.
std::vector<int> RateDialogLines(const RateDialogSpec& dialog);
// The objectName of the box in grid order: Edit followed by its line.
std::string RateBoxName(const RateDialogSpec& dialog, int index);
// Sub-headings of the columns: "Basic", "3/5", and for letters "3-dg", "5-dg".
std::vector<std::string> RateColumnHeadings(const RateDialogSpec& dialog);

// A rate chain: the three dialogs of one block in turn, each confirmed dialog's boxes kept in
// the rate list, ending at the first Cancel; then rates.dat is written whole from the list.
void RunRateChain(Settings& settings, const std::string& dataDir, Ui& ui, bool nonprofit);

// The Rates menu commands.
void RegularRatesClick(Settings& settings, const std::string& dataDir, Ui& ui);
void NonprofitRatesClick(Settings& settings, const std::string& dataDir, Ui& ui);

inline constexpr int kRatesHelpTopic = 30;

}  // namespace corvant
