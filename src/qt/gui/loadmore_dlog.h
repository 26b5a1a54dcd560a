#pragma once

#include <QDialog>

namespace corvant {

class LoadAnotherDialogModel;

// "Load Another File?" on its model: how many lists are loaded, the start button (off while no
// list is loaded), Cancel, and "Load Another", which has the focus. The start button closes the
// dialog as accepted with the model's start chosen.
class TloadmoreDlog : public QDialog {
  Q_OBJECT

 public:
  TloadmoreDlog(LoadAnotherDialogModel& model, QWidget* parent = nullptr);

 private:
  LoadAnotherDialogModel& model_;
};

}  // namespace corvant
