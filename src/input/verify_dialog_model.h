#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/dialog_model.h"
#include "common/ui.h"
#include "input/list_reader.h"

namespace corvant {

// The field identification dialog TVerifyDlog: a grid of the list's fields with the names
// "Zip Code:", "City:", "State:" and "City, State:" beside the fields they are taken from, a
// record viewer, and moving a name by a double click on it and a click on its new cell. The
// grid has one row per field and four parking rows after them; a name in a parking row means
// the list has no such field. The list file is opened only to read the record shown.
class VerifyDialogModel : public DialogModel {
 public:
  static constexpr int kNameColumn = 0;
  static constexpr int kDataColumn = 1;
  static constexpr int kParkingRows = 4;
  static constexpr int kHelpContext = 20;

  struct CellPos {
    int col = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
  };

  VerifyDialogModel(Ui& ui, std::string format, std::string fileName, int recordCount,
                    int fieldCount, ListFields fields);

  std::string FormName() const override { return "TVerifyDlog"; }
  int HelpTopic() const override { return kHelpContext; }
  void Activate() override { FormActivate(); }
  // OK: refused with a message while no field holds the zip codes.
  bool Accept() override;
  // Nobody to ask: the proposal (or the fields given in advance) stands.
  bool OkWithoutPerson() const override { return true; }

  // Each showing: the grid from the field numbers, the first line of the file in the data
  // column, and a request for help when no zip field is known.
  void FormActivate();
  // The field numbers as the dialog leaves them; a name in a parking row gives -1.
  ListFields FormClose() const;

  // For a Ui that answers without a person: puts the names where the numbers say.
  void SetFields(const ListFields& fields);
  const ListFields& Fields() const { return fields_; }

  // Record viewer.
  void prevbtnClick();
  void nextbtnClick();
  bool PrevEnabled() const { return prevEnabled_; }
  bool NextEnabled() const { return nextEnabled_; }
  int ViewedRecord() const { return viewedRecord_; }  // 0: the header of a merge file
  const std::string& CurrentRecordText() const { return currentRecordText_; }

  // Grid.
  int RowCount() const { return static_cast<int>(cells_.size()); }
  int FieldCount() const { return fieldCount_; }
  bool IsParkingRow(int row) const { return row >= fieldCount_; }
  const std::string& Cell(int col, int row) const;
  void Select(int col, int row);
  void ClearSelection() { selection_.reset(); }
  std::optional<CellPos> Selection() const { return selection_; }
  // Picks up the name in the selected cell (ending any pending move).
  void fieldsGridDblClick();
  // Puts a picked-up name into the selected cell of the name column.
  void fieldsGridClick();
  bool MovePending() const { return movingFromRow_ >= 0; }
  const std::string& MovingName() const { return movingName_; }

  // Captions.
  const std::string& Caption() const { return fileName_; }
  std::string FileTypeText() const { return "Format: " + format_; }
  std::string RecordsText() const { return std::to_string(recordCount_) + " Records"; }

  static constexpr const char* kZipName = "Zip Code:";
  static constexpr const char* kCityName = "City:";
  static constexpr const char* kStateName = "State:";
  static constexpr const char* kCityStateName = "City, State:";
  static constexpr const char* kFieldNotFound = "[field not found]";
  static constexpr const char* kFieldList = "Field List";
  static constexpr const char* kIdentifiedText = "Corvant has identified this file as:";
  static constexpr const char* kFieldNameHeading = "Field Name";
  static constexpr const char* kDataHeading = "Data In File";
  static constexpr const char* kIdentifiedFieldsText =
      "Corvant has identified the zip code, city, state and city,state fields in your data "
      "file. If it has done so correctly, press OK to continue.";
  static constexpr const char* kMoveHowText =
      "Otherwise, move any field names as necessary by:  1.) Double clicking on the field name, "
      "and,           2.) Clicking in box where the field name should be. You can use the "
      "record viewer buttons to look at the data in your file.";
  static constexpr const char* kRecordViewerText = "Record Viewer";
  static constexpr const char* kRecordSelectedText = "Record Selected:";
  static constexpr const char* kNeedZipHelp =
      "Corvant needs your help determining which field contains the zip codes. Double click on "
      "\"Zip Code:\" in the left column and click in the box where it should be located.";

 private:
  void PlaceNames();
  // Shows line k of the file (0 is the first) in the data column.
  void ShowLine(long long k, std::string_view format);
  void ShowRecord(int record);
  int* FieldOfName(const std::string& name);

  Ui& ui_;
  std::string format_, fileName_;
  int recordCount_, fieldCount_;
  ListFields fields_;

  std::vector<std::array<std::string, 2>> cells_;
  std::optional<CellPos> selection_;
  int viewedRecord_ = 1;
  std::string currentRecordText_;
  bool prevEnabled_ = false, nextEnabled_ = true;
  std::string movingName_;
  int movingFromRow_ = -1;
  std::vector<std::string> recordFields_;
};

}  // namespace corvant
