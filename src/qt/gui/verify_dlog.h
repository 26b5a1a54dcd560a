#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace corvant {

class VerifyDialogModel;

// The field identification dialog on its model: the list's fields beside the names "Zip
// Code:", "City:", "State:" and "City, State:", a record viewer, OK, Cancel and Help. A name is
// moved by double clicking it and clicking the cell where it belongs.
class TVerifyDlog : public QDialog {
  Q_OBJECT

 public:
  TVerifyDlog(VerifyDialogModel& model, QWidget* parent = nullptr);

  QTableWidget* Grid() const { return fieldsGrid_; }
  // Shows the model's state in the controls.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CellClicked(int row, int col);
  void CellDoubleClicked(int row, int col);

  VerifyDialogModel& model_;
  QLabel* fileTypeLabel_;
  QLabel* newRecordsLabel_;
  QLabel* currentRecordLabel_;
  QTableWidget* fieldsGrid_;
  QPushButton* prevbtn_;
  QPushButton* nextbtn_;
  QPushButton* okBtn_;
  // The release that ends a double click reports one more click; it drops nothing.
  bool afterDoubleClick_ = false;
};

}  // namespace corvant
