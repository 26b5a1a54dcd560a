#pragma once

#include <string>

#include "common/ui.h"
#include "input/piece_store.h"
#include "presort/sort_tables.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// The program's whole state, owned by one application object and passed by reference.
struct AppState {
  explicit AppState(std::string programDirectory);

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
