/*
 * Builds the dialog's count caption and applies the start button choice, refusing Start while no
 * list is loaded.
 */
#include "app/load_another_dialog.h"

#include "common/convert.h"

namespace corvant {

std::string LoadAnotherDialogModel::CountText() const {
  if (loaded_ == 1) return "You have loaded 1 file.";
  return "You have loaded " + IntToStr(loaded_) + " files.";
}

bool LoadAnotherDialogModel::ChooseStart() {
  if (!StartEnabled()) return false;
  choice_ = Choice::Start;
  return true;
}

}  // namespace corvant
