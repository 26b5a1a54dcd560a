#pragma once

#include "input/piece_store.h"
#include "presort/sort_tables.h"

namespace corvant {

// What a reset of the run keeps.
enum class RunReset {
  KeepCounts,  // the counters of the last run stay
  Everything,  // the start-up state
};

// The one reset of a run's data, which every command, every sort, every loading of the tables
// and a saved sort result that fails to load go through: the piece lists and every sort work
// table back to their placeholder line. KeepCounts keeps the counters of the last run (pieces
// read and rejected, list number, list ends), as every command leaves them for the next;
// Everything clears them too. The windows are the callers' (ResetSortTables in
// app/command_frame.h at the end of every command, the start of SortLists).
inline void ResetRun(PieceStore& pieces, SortTables& sort, RunReset what) {
  if (what == RunReset::Everything) {
    pieces.Reset();
  } else {
    pieces.zips.assign(1, 0);
    pieces.cityStates.assign(1, "0");
  }
  sort.Reset();
}

}  // namespace corvant
