/*
 * Prints the labels of the saved sort result on a given printer. It then resets the run itself,
 * whether or not a sort result loaded.
 */
#include "app/label_command.h"

#include "app/command_frame.h"
#include "presort/sort_result.h"
#include "print/labels.h"

namespace corvant {

void PntLabelsClick(AppState& state, Ui& ui, Printer& printer) {
  if (LoadSortResult(ui, SortResultMode::Labels, state.programDir, state.pieces, state.sort)) {
    PrintJob job(ui, printer, state.printDialog);
    PrintLabels(job, LabelSources{state.sort, state.settings, state.tables});
  }
  ResetSortTables(state, ui);
}

}  // namespace corvant
