// The Sort menu's run commands: each is one call of the run core (SortLists) with its kind of
// run, ended by the run reset.
#include "app/command_frame.h"
#include "app/commands.h"
#include "app/sort_lists.h"
#include "print/report.h"

namespace corvant {

void PrintRunReport(AppState& state, Ui& ui, bool sortReport) {
  PrintJob job(ui, ui.GetPrinter(), state.printDialog);
  PrintReport(job,
              ReportSources{state.sort, state.pieces, state.settings, state.tables, state.dataDir},
              sortReport);
}

namespace {

void RunLists(AppState& state, Ui& ui, bool verify, bool severalLists) {
  RunPlan plan;
  plan.verify = verify;
  plan.severalLists = severalLists;
  plan.report = [&](bool sortReport) { PrintRunReport(state, ui, sortReport); };
  // RunCommand brings the tables back to idle whatever way the run ends.
  SortLists(state, ui, plan);
}

}  // namespace

void SortOneFileClick(AppState& state, Ui& ui) { RunLists(state, ui, false, false); }
void SortSeveralListsClick(AppState& state, Ui& ui) { RunLists(state, ui, false, true); }
void VerifyWOSortingClick(AppState& state, Ui& ui) { RunLists(state, ui, true, false); }
void VerifySeveralListsClick(AppState& state, Ui& ui) { RunLists(state, ui, true, true); }

}  // namespace corvant
