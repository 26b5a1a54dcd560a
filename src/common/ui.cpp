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
