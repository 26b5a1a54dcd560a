/*
 * Keeps the state of the field identification dialog: a two-column grid of names and data, the
 * record on view and a pending name move. The four numbers in fields_ govern the grid. PlaceNames
 * rebuilds the name column from them, and a finished move writes its new row back into them, so
 * FormClose reads only the numbers. Every record shown reopens the list file and skips to its
 * line. FormActivate fills the grid; the button and grid handlers come after it.
 */
#include "input/verify_dialog_model.h"

#include <algorithm>

#include "common/file_io.h"
#include "input/field_identification.h"
#include "input/list_file.h"

namespace corvant {

VerifyDialogModel::VerifyDialogModel(Ui& ui, std::string format, std::string fileName,
                                     int recordCount, int fieldCount, ListFields fields)
    : ui_(ui),
      format_(std::move(format)),
      fileName_(std::move(fileName)),
      recordCount_(recordCount),
      fieldCount_(std::max(fieldCount, 0)),
      fields_(fields) {
  // Four parking rows are always enough, because at most four names ever need one.
  cells_.resize(static_cast<std::size_t>(fieldCount_ + kParkingRows));
}

const std::string& VerifyDialogModel::Cell(int col, int row) const {
  return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

void VerifyDialogModel::Select(int col, int row) {
  if (col < 0 || col > 1 || row < 0 || row >= RowCount()) {
    selection_.reset();
  } else {
    selection_ = CellPos{col, row};
  }
}

void VerifyDialogModel::PlaceNames() {
  for (auto& row : cells_) row[kNameColumn].clear();
  // Parking rows go out in placing order: a list with no city and no state puts City: in row
  // fieldCount_ and State: in the next.
  int parking = fieldCount_;
  auto place = [&](const char* name, int field) {
    // A number outside the fields (none at all, or one a caller made up) parks the name.
    const int row = field >= 0 && field < fieldCount_ ? field : parking++;
    cells_[static_cast<std::size_t>(row)][kNameColumn] = name;
  };
  place(kZipName, fields_.zipField);
  place(kCityName, fields_.cityField);
  place(kStateName, fields_.stateField);
  place(kCityStateName, fields_.cityStateField);
}

void VerifyDialogModel::SetFields(const ListFields& fields) {
  fields_ = fields;
  movingFromRow_ = -1;
  movingName_.clear();
  PlaceNames();
}

void VerifyDialogModel::ShowLine(long long k, std::string_view format) {
  std::string line;
  try {
    ListFileReader reader(fileName_);
    while (k-- > 0 && reader.SkipLine()) {
    }
    reader.ReadLine(line);
  } catch (const FileError&) {
    line.clear();  // a file gone since it was counted shows empty fields
  }
  // A maxIndex of fieldCount_ gives recordFields_ at least fieldCount_ + 1 entries, so the loop
  // below stays in range.
  SplitListLine(format, fieldCount_, line, recordFields_);
  for (int r = 0; r < fieldCount_; ++r) {
    cells_[static_cast<std::size_t>(r)][kDataColumn] = recordFields_[static_cast<std::size_t>(r)];
  }
}

void VerifyDialogModel::ShowRecord(int record) {
  ShowLine(format_ == kMerge ? record : record - 1, format_);
}

void VerifyDialogModel::FormActivate() {
  prevEnabled_ = false;
  nextEnabled_ = true;
  const bool header = format_ != kTabDelimited && format_ != kCommaDelimited;
  currentRecordText_ = header ? kFieldList : "Record 1";
  viewedRecord_ = header ? 0 : 1;

  for (auto& row : cells_) row = {};
  movingFromRow_ = -1;
  movingName_.clear();
  PlaceNames();
  // The merge header line is split with kMergeIndex, not kMerge; every other format starts on its
  // first line as it is.
  ShowLine(0, format_ == kMerge ? kMergeIndex : std::string_view(format_));
  for (int r = fieldCount_; r < RowCount(); ++r) {
    cells_[static_cast<std::size_t>(r)][kDataColumn] = kFieldNotFound;
  }
  selection_.reset();
  if (fields_.zipField == -1) ui_.Message(MsgKind::Information, kNeedZipHelp, MsgButtons::Ok);
}

ListFields VerifyDialogModel::FormClose() const {
  ListFields f = fields_;
  for (int* n : {&f.zipField, &f.cityField, &f.stateField, &f.cityStateField}) {
    // A name parked at or past fieldCount_ gives -1; with five fields, a zip name in row 6 comes
    // back as -1.
    if (*n > fieldCount_ - 1) *n = -1;
  }
  return f;
}

bool VerifyDialogModel::Accept() {
  if (FormClose().zipField != -1) return true;
  ui_.Message(MsgKind::Error, kZipFieldRequired, MsgButtons::Ok);
  return false;
}

void VerifyDialogModel::nextbtnClick() {
  if (viewedRecord_ < recordCount_) {
    ShowRecord(viewedRecord_ + 1);
    ++viewedRecord_;
    currentRecordText_ = "Record " + std::to_string(viewedRecord_);
  }
  // This is checked outside the if, so a click on the last record also disables Next.
  if (viewedRecord_ == recordCount_) nextEnabled_ = false;
  prevEnabled_ = true;
  selection_.reset();
}

void VerifyDialogModel::prevbtnClick() {
  if (viewedRecord_ > 1) {
    ShowRecord(viewedRecord_ - 1);
    --viewedRecord_;
    currentRecordText_ = "Record " + std::to_string(viewedRecord_);
  } else if (viewedRecord_ == 1 && format_ == kMerge) {
    ShowLine(0, kMergeIndex);
    viewedRecord_ = 0;
    currentRecordText_ = kFieldList;
  }
  nextEnabled_ = true;
  if (viewedRecord_ == 0 ||
      (viewedRecord_ == 1 && (format_ == kTabDelimited || format_ == kCommaDelimited))) {
    prevEnabled_ = false;
  }
  selection_.reset();
}

int* VerifyDialogModel::FieldOfName(const std::string& name) {
  if (name == kZipName) return &fields_.zipField;
  if (name == kCityName) return &fields_.cityField;
  if (name == kStateName) return &fields_.stateField;
  if (name == kCityStateName) return &fields_.cityStateField;
  return nullptr;
}

void VerifyDialogModel::fieldsGridDblClick() {
  movingFromRow_ = -1;
  movingName_.clear();
  // Any pending move is dropped first, so a double click on an empty cell or a data cell cancels
  // it.
  if (selection_ && selection_->col == kNameColumn && !Cell(kNameColumn, selection_->row).empty()) {
    movingName_ = Cell(kNameColumn, selection_->row);
    movingFromRow_ = selection_->row;
  }
}

void VerifyDialogModel::fieldsGridClick() {
  if (!MovePending() || !selection_ || selection_->col != kNameColumn) return;
  const int row = selection_->row;
  std::string& target = cells_[static_cast<std::size_t>(row)][kNameColumn];
  // An occupied cell, the name's own cell included, refuses the drop. The move ends either way, so
  // the name must be picked up again.
  if (!target.empty()) {
    ui_.Message(MsgKind::Warning,
                "You must move the current field out of this location before inserting \"" +
                    movingName_ + "\".",
                MsgButtons::Ok);
  } else {
    target = movingName_;
    cells_[static_cast<std::size_t>(movingFromRow_)][kNameColumn].clear();
    // A parking row stored here is a number that FormClose turns into -1.
    if (int* field = FieldOfName(movingName_)) *field = row;
  }
  movingFromRow_ = -1;
  movingName_.clear();
}

}  // namespace corvant
