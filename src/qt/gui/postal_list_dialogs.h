#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvant {

class LabelEditorModel;
class ZipCodesDialogModel;

// The label editor on its model: three boxes for the parts of a label, next, prev, new,
// revert, OK (records, the editor stays open), Cancel and Help. The boxes take capitals.
class TUpdateDlog : public QDialog {
  Q_OBJECT

 public:
  explicit TUpdateDlog(LabelEditorModel& model, QWidget* parent = nullptr);

  QLineEdit* Box(int index) const { return boxes_[index]; }
  // Shows the model's state in the controls.
  void Refresh();

 private:
  void Typed(int box, const QString& text);

  LabelEditorModel& model_;
  QLabel* label4_;
  QLabel* label5_;
  QLabel* label6_;
  QLineEdit* boxes_[3];
  QPushButton* nextbtn_;
  QPushButton* prevbtn_;
  QPushButton* newbtn_;
  QPushButton* cancelBtn_;
  int shownShowing_ = -1;
};

// The zip codes dialog ("Edit Zip Codes") on its model: the label's prefixes and, for a
// 3-digit label, its unique-city prefixes. Every way of closing it (OK, Esc, the close box)
// applies the texts.
class TEditZipsDlog : public QDialog {
  Q_OBJECT

 public:
  explicit TEditZipsDlog(ZipCodesDialogModel& model, QWidget* parent = nullptr);

  QLineEdit* ZipList() const { return zipList_; }
  QLineEdit* UniqueList() const { return uniqueList_; }
  // The typed texts back into the model.
  void Store();
  void reject() override { accept(); }

 private:
  void Fill();

  ZipCodesDialogModel& model_;
  QLineEdit* zipList_;
  QLineEdit* uniqueList_;
};

}  // namespace corvant
