/*
 * Implements the Postal Lists menu: the label editor of kinds 1 to 10, the printout of kinds 11 to
 * 20, and the import of the update file. ImportUpdateFile reads and checks the whole file against
 * the current tables, then writes the replaced tables through ReplaceTables. Finally it renames
 * the imported file so the next Auto-Update does not find it. The busy cursor is dropped before
 * each of its messages, so every message appears with the arrow cursor.
 */
#include "app/postal_commands.h"

#include <cstdio>
#include <ctime>

#include "app/commands.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "print/postal_lists.h"
#include "tables/postal_editor.h"
#include "tables/update_file.h"

namespace corvant {

void EditPostalList(AppState& state, Ui& ui, int kind) {
  // The editor runs with the arrow cursor in place of the busy cursor RunCommand set.
  ui.SetBusyCursor(false);
  LabelEditorModel editor(kind, state.tables, state.dataDir, ui);
  ui.RunDialog(editor);
}

void EditTDigitSacksClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 1); }
void EditSCFSacksClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 2); }
void EditSchemeSacksClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 3); }
void EditADCSacksClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 4); }
void EditAADCSacksClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 5); }
void EditDBMCEntryPointsClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 6); }
void EditStateLocationsClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 7); }
void EditStateExceptionsClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 8); }
void EditBMCASFEntryClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 9); }
void EditNonBMCASFEntryClick(AppState& s, Ui& ui) { EditPostalList(s, ui, 10); }

std::string MonthYearNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0 and tm_year from 1900; tm_mon 6 and tm_year 124 give "0724".
  return ZeroPad(local.tm_mon + 1, 2) + ZeroPad(local.tm_year % 100, 2);
}

bool ImportUpdateFile(AppState& state, Ui& ui, const std::string& path, const std::string& mmyy) {
  ui.SetBusyCursor(true);
  if (!FileExists(path)) {
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Information, kNoUpdateFileMessage, MsgButtons::Cancel);
    return false;
  }
  // The whole file is checked before anything is written; a damaged file leaves the tables and
  // their files as they were and keeps its name.
  const UpdateFileContent update = ReadUpdateFile(ReadWholeFile(path), state.tables);
  if (update.damaged) {
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Warning, kDamagedUpdateMessage, MsgButtons::Ok);
    return false;
  }
  try {
    // A FileError while writing is reported below, and the update file is not renamed.
    ReplaceTables(state.tables, update.changes, state.dataDir);
  } catch (const FileError& e) {
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Error,
               "Corvant could not save the file " + FileNameOf(e.Path()) + " (" + e.what() +
                   "). No postal list was changed, and the update file keeps its name.",
               MsgButtons::Ok);
    return false;
  }
  ui.SetBusyCursor(false);
  ui.Message(MsgKind::Information, kUpdatedMessage, MsgButtons::Ok);

  // The file must not be imported again over later hand edits: the first free name.
  const std::string dir = path.substr(0, path.size() - FileNameOf(path).size());
  // Tries CV0724.txt, then CV0724-2.txt up to CV0724-99.txt. Names that exist as a file or folder
  // are skipped, and a failed rename moves on to the next name.
  for (int n = 1; n <= 99; ++n) {
    std::string name = "CV";
    name += mmyy;
    if (n > 1) {
      name += '-';
      name += IntToStr(n);
    }
    name += ".txt";
    const std::string target = JoinPath(dir.empty() ? "." : dir, name);
    if (FileExists(target) || DirectoryExists(target)) continue;
    if (std::rename(path.c_str(), target.c_str()) == 0) return true;
  }
  // Every name was taken or refused, yet the tables were replaced, so the call still returns true
  // after the warning.
  ui.Message(MsgKind::Warning,
             "Corvant could not rename " + FileNameOf(path) +
                 ". Please move it away, or the next Auto-Update will import it again.",
             MsgButtons::Ok);
  return true;
}

void ImportUpdateFileClick(AppState& state, Ui& ui) {
  // The update file is kUpdateFileName in the program directory, renamed with the current month
  // and year.
  ImportUpdateFile(state, ui, JoinPath(state.programDir, kUpdateFileName), MonthYearNow());
}

namespace {
void PrintList(AppState& state, Ui& ui, int kind) {
  // Each printout uses the program's printer and the shared print dialog settings.
  PrintJob job(ui, ui.GetPrinter(), state.printDialog);
  PrintPostalList(job, state.tables, kind);
}
}  // namespace

void Pnt3DigitSacksClick(AppState& s, Ui& ui) { PrintList(s, ui, 11); }
void PntSCFSacksClick(AppState& s, Ui& ui) { PrintList(s, ui, 12); }
void PntSchemeSacksClick(AppState& s, Ui& ui) { PrintList(s, ui, 13); }
void PntADCSacksClick(AppState& s, Ui& ui) { PrintList(s, ui, 14); }
void PntAADCSacksClick(AppState& s, Ui& ui) { PrintList(s, ui, 15); }
void PntDBMCEntryPointsClick(AppState& s, Ui& ui) { PrintList(s, ui, 16); }
void PntStateLocationsClick(AppState& s, Ui& ui) { PrintList(s, ui, 17); }
void PntStateExceptionsClick(AppState& s, Ui& ui) { PrintList(s, ui, 18); }
void PntBMCASFEntryClick(AppState& s, Ui& ui) { PrintList(s, ui, 19); }
void PntNonBMCASFEntryClick(AppState& s, Ui& ui) { PrintList(s, ui, 20); }

}  // namespace corvant
