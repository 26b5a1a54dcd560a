/*
 * Describes six rate entry forms, each a grid of boxes tied to a run of consecutive lines in a
 * rate text list. RateDialogModel copies those lines into its boxes when built and writes the
 * boxes back to the same lines on Accept.
 */
#include "settings/rate_dialogs.h"

#include <stdexcept>

#include "common/convert.h"

namespace corvant {

namespace {

constexpr RateDialogForm kDialogs[6] = {
    {1, "TrateDlog1", "Standard Mail Regular Letter-Size Per Piece Rates", true, false, 1, 15},
    {2, "TrateDlog2", "Standard Mail Regular Nonletter-Size Per Piece Rates", false, false, 16, 27},
    {3, "TrateDlog3", "Standard Mail Regular Piece/Pound Rates", false, true, 28, 43},
    {4, "TrateDlog4", "Standard Mail Nonprofit Letter-Size Per Piece Rates", true, false, 44, 58},
    {5, "TrateDlog5", "Standard Mail Nonprofit Nonletter-Size Per Piece Rates", false, false, 59,
     70},
    {6, "TrateDlog6", "Standard Mail Nonprofit Piece/Pound Rates", false, true, 71, 86},
};

}  // namespace

const RateDialogForm& RateDialog(int n) {
  // Forms are numbered 1 to 6; any other number throws out_of_range.
  if (n < 1 || n > 6) throw std::out_of_range("rate dialog");
  return kDialogs[n - 1];
}

int RateDialogColumns(const RateDialogForm& dialog) { return dialog.letters ? 5 : 4; }

int RateDialogRows(const RateDialogForm& dialog) { return dialog.piecePound ? 4 : 3; }

int RateBoxLine(const RateDialogForm& dialog, int row, int column) {
  return dialog.firstLine + row * RateDialogColumns(dialog) + column;
}

std::vector<int> RateDialogLines(const RateDialogForm& dialog) {
  std::vector<int> lines;
  for (int row = 0; row < RateDialogRows(dialog); ++row) {
    for (int column = 0; column < RateDialogColumns(dialog); ++column) {
      lines.push_back(RateBoxLine(dialog, row, column));
    }
  }
  return lines;
}

std::string RateBoxName(const RateDialogForm& dialog, int index) {
  return "Edit" + IntToStr(dialog.firstLine + index);
}

std::vector<std::string> RateColumnHeadings(const RateDialogForm& dialog) {
  if (dialog.letters) return {"Basic", "3/5", "Basic", "3-dg", "5-dg"};
  return {"Basic", "3/5", "Basic", "3/5"};
}

RateDialogModel::RateDialogModel(int dialog, TextList& rates)
    : form_(RateDialog(dialog)), rates_(rates) {
  for (int line : RateDialogLines(form_)) {
    // A line the rate list does not hold yet starts as an empty box.
    boxes_.push_back(line < rates_.Count() ? rates_[line] : std::string());
  }
}

bool RateDialogModel::Accept() {
  // A short rate file grows to hold every line it is given.
  while (rates_.Count() <= form_.lastLine) rates_.Add("");
  const std::vector<int> lines = RateDialogLines(form_);
  // Box i was read from lines[i], so each box goes back to the line it came from.
  for (std::size_t i = 0; i < lines.size(); ++i) rates_[lines[i]] = boxes_[i];
  return true;
}

}  // namespace corvant
