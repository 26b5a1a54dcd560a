#pragma once

#include <string>

#include "common/ui.h"
#include "input/piece_store.h"
#include "presort/sort_tables.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// What a reset of the run keeps (see AppState::ResetRun).
enum class RunReset {
  KeepCounts,  // the counters of the last run stay
  Everything,  // the start-up state
};

// The program's whole state, owned by one application object and passed by reference.
struct AppState {
  explicit AppState(std::string programDirectory);

  // The one reset of the run's data, which every command, every sort and every loading of the
  // tables goes through: the piece lists and every sort work table back to their placeholder
  // line. KeepCounts keeps the counters of the last run (pieces read and rejected, list number,
  // list ends), as every command leaves them for the next; Everything clears them too, as a new
  // sort and the loading of the tables start. The windows are the callers' (ResetSortTables in
  // app/command_frame.h, the start of SortLists).
  void ResetRun(RunReset what);

  std::string programDir;  // where CVPrint, CVSort<n>.txt and CVUpdate.txt live
  std::string dataDir;     // programDir + "tables/"
  PostalTables tables;
  Settings settings;
  PieceStore pieces;
  SortTables sort;
  bool tablesLoadFailed = false;  // TablesLoadFailed
  PrintDialogSettings printDialog;  // PrintDialog1: page range and copies of every print job
  bool commandRunning = false;    // a menu command is under way (see RunCommand)
};

}  // namespace corvant
