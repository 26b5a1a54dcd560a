#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "settings/rate_dialogs.h"

class QLineEdit;

namespace corvant {

// One of the six rate dialogs (TrateDlog1 .. TrateDlog6): a grid of boxes laid out like the
// rate table it shows. The boxes show and take the stored texts unchanged.
class TrateDlog : public QDialog {
  Q_OBJECT

 public:
  explicit TrateDlog(int number, QWidget* parent = nullptr);

  // The boxes' texts in grid order, row by row.
  void SetBoxes(const std::vector<std::string>& texts);
  std::vector<std::string> Boxes() const;
  QLineEdit* Box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

 private:
  const RateDialogForm& form_;
  std::vector<QLineEdit*> boxes_;
};

}  // namespace corvant
