#include "common/ui.h"

namespace corvant {

FileDialogOptions OpenDlogOptions() {
  FileDialogOptions o;
  // Three named list kinds that all show text files, and everything; the case of the ending
  // does not matter to the user.
  o.filter =
      "Ascii Comma-delimited (*.TXT *.txt);;Ascii Tab-delimited (*.TXT *.txt);;"
      "Ascii Merge (*.TXT *.txt);;All Files (*)";
  return o;
}

FileDialogOptions SaveDlogOptions() {
  FileDialogOptions o;
  o.filter = "text files (*.txt)";
  o.defaultExt = "txt";
  o.overwritePrompt = true;
  return o;
}

}  // namespace corvant

namespace corvant {

bool Ui::RunDialogWithoutPerson(DialogModel& model,
                                const std::function<void(DialogModel&)>& preset) {
  // The known values go in first, so the dialog's activation sees them (and asks no help for
  // what it was told).
  if (preset) preset(model);
  model.Activate();
  if (!model.OkWithoutPerson()) return false;
  return model.Accept();
}

}  // namespace corvant
