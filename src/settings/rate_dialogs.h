#pragma once

#include <string>
#include <vector>

#include "common/dialog_model.h"
#include "common/text_list.h"
#include "settings/settings.h"

namespace corvant {

// One of the six rate dialogs: a grid of boxes, each bound to one line of the rate list by its
// place in the grid.
struct RateDialogForm {
  int number;           // 1 to 6
  const char* form;     // TrateDlog1 ... TrateDlog6
  const char* heading;  // the text above the grid
  bool letters;         // five columns (with 3-dg and 5-dg) instead of four
  bool piecePound;      // a "Per Piece" row above the "Per Pound" entry rows
  int firstLine;        // the line of the top-left box
  int lastLine;
};

// Dialog n (1 to 6).
const RateDialogForm& RateDialog(int n);
// Columns and rows of the grid (rows include the "Per Piece" row).
int RateDialogColumns(const RateDialogForm& dialog);
int RateDialogRows(const RateDialogForm& dialog);
// The rate line of the box in that row and column.
int RateBoxLine(const RateDialogForm& dialog, int row, int column);
// The boxes' lines in grid order, row by row.
std::vector<int> RateDialogLines(const RateDialogForm& dialog);
// The objectName of the box in grid order: Edit followed by its line.
std::string RateBoxName(const RateDialogForm& dialog, int index);
// Sub-headings of the columns: "Basic", "3/5", and for letters "3-dg", "5-dg".
std::vector<std::string> RateColumnHeadings(const RateDialogForm& dialog);

inline constexpr int kRatesHelpTopic = 30;

// The model of rate dialog n: its boxes show the rate list's lines in grid order, row by row,
// as stored; OK puts the typed texts back into the rate list (in memory; the command writes the
// file when the chain ends).
class RateDialogModel : public DialogModel {
 public:
  RateDialogModel(int dialog, TextList& rates);

  std::string FormName() const override { return form_.form; }
  int HelpTopic() const override { return kRatesHelpTopic; }
  bool Accept() override;

  int Number() const { return form_.number; }
  int BoxCount() const { return static_cast<int>(boxes_.size()); }
  const std::string& Box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
  void SetBox(int index, std::string text) {
    boxes_.at(static_cast<std::size_t>(index)) = std::move(text);
  }
  const std::vector<std::string>& Boxes() const { return boxes_; }

 private:
  const RateDialogForm& form_;
  TextList& rates_;
  std::vector<std::string> boxes_;
};

}  // namespace corvant
