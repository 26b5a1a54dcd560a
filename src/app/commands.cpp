/*
 * Implements the File, Rates and Help menu commands and the table that binds every menu item to
 * its command. RunMenuCommand follows each MenuCommand entry. Unguarded entries are called
 * directly. Guarded ones go through RunCommand with the entry's DirAccess, so the lock, the error
 * message and the run reset after each command come from there.
 */
#include "app/commands.h"

#include "app/command_frame.h"
#include "common/file_io.h"
#include "presort/sort_result.h"
#include "print/labels.h"
#include "settings/rate_dialogs.h"

namespace corvant {

void PageSetupClick(AppState& /*state*/, Ui& ui) {
  // Drops the busy cursor that RunCommand set, so the dialog is used with the arrow cursor.
  ui.SetBusyCursor(false);
  PageSetupDialogModel dialog;
  ui.RunDialog(dialog);
}

void PntLabelsClick(AppState& state, Ui& ui) {
  // LoadSortResult fills state.pieces and state.sort from the saved result in programDir; when it
  // returns false, nothing is printed. The loaded tables are cleared by RunCommand's reset
  // afterwards.
  if (LoadSortResult(ui, SortResultMode::Labels, state.programDir, state.pieces, state.sort)) {
    // The job uses the program's printer and the shared printDialog page range and copies.
    PrintJob job(ui, ui.GetPrinter(), state.printDialog);
    PrintLabels(job, LabelSources{state.sort, state.settings, state.tables});
  }
}

void ReprintClick(AppState& state, Ui& ui) {
  if (LoadSortResult(ui, SortResultMode::Complete, state.programDir, state.pieces, state.sort)) {
    // true selects the sort report rather than the verification report.
    PrintRunReport(state, ui, true);
  }
}

void ExitClick(AppState& /*state*/, Ui& ui) { ui.EndProgram(); }

void RunRateChain(AppState& state, Ui& ui, bool nonprofit) {
  TextList& rates = state.settings.rates;
  // Regular rates use dialogs 1 to 3 and nonprofit rates 4 to 6; for nonprofit the loop runs n =
  // 4, 5, 6 and stops at the first Cancel.
  const int first = nonprofit ? 4 : 1;
  for (int n = first; n < first + 3; ++n) {
    RateDialogModel dialog(n, rates);
    if (!ui.RunDialog(dialog)) break;
  }
  // The file is written whatever the dialogs answered, even when the first one was cancelled, from
  // whatever the list holds.
  rates.WriteFile(JoinPath(state.dataDir, kRatesFile));
}

void RegularRatesClick(AppState& state, Ui& ui) { RunRateChain(state, ui, false); }
void NonprofitRatesClick(AppState& state, Ui& ui) { RunRateChain(state, ui, true); }

void Contents1Click(AppState& /*state*/, Ui& ui) { ui.ShowHelpTopic(1); }
void TopicSearch1Click(AppState& /*state*/, Ui& ui) { ui.ShowHelpSearch(); }
// About only shows the welcome dialog; its activation loads the tables after the menu handler
// has returned, and the menu is disabled during every run, so it never meets a run.
void About1Click(AppState& /*state*/, Ui& ui) { ui.ShowAbout(); }
void HelpKeyClick(AppState& /*state*/, Ui& ui) { ui.ShowHelpTopic(1); }

const std::vector<MenuCommand>& MenuCommands() {
  // Built once, on the first call. Entries default to guarded with DirAccess::Files. Exit, About1
  // and HelpKey run bare. PageSetup and the two help items are guarded but take no lock.
  static const std::vector<MenuCommand> commands = {
      {"PageSetup", PageSetupClick, true, DirAccess::None},
      {"PntLabels", PntLabelsClick},
      {"Reprint", ReprintClick},
      {"Exit", ExitClick, false},
      {"SortOneFile", SortOneFileClick},
      {"SortSeveralLists", SortSeveralListsClick},
      {"VerifyWOSorting", VerifyWOSortingClick},
      {"VerifySeveralLists", VerifySeveralListsClick},
      {"RegularRates", RegularRatesClick},
      {"NonprofitRates", NonprofitRatesClick},
      {"MailType1", MailType1Click},
      {"MailerInformation", MailerInformationClick},
      {"Preferences", PreferencesClick},
      {"SetLabelFonts1", SetLabelFonts1Click},
      {"PrintRateCharts", PrintRateChartsClick},
      {"Contents1", Contents1Click, true, DirAccess::None},
      {"TopicSearch1", TopicSearch1Click, true, DirAccess::None},
      {"About1", About1Click, false},
      {"HelpKey", HelpKeyClick, false},
      // Postal Lists
      {"EditTDigitSacks", EditTDigitSacksClick},
      {"EditSCFSacks", EditSCFSacksClick},
      {"EditSchemeSacks", EditSchemeSacksClick},
      {"EditADCSacks", EditADCSacksClick},
      {"EditAADCSacks", EditAADCSacksClick},
      {"EditDBMCEntryPoints", EditDBMCEntryPointsClick},
      {"EditStateLocations", EditStateLocationsClick},
      {"EditStateExceptions", EditStateExceptionsClick},
      {"EditBMCASFEntry", EditBMCASFEntryClick},
      {"EditNonBMCASFEntry", EditNonBMCASFEntryClick},
      {"ImportUpdateFile", ImportUpdateFileClick},
      {"Pnt3DigitSacks", Pnt3DigitSacksClick},
      {"PntSCFSacks", PntSCFSacksClick},
      {"PntSchemeSacks", PntSchemeSacksClick},
      {"PntADCSacks", PntADCSacksClick},
      {"PntAADCSacks", PntAADCSacksClick},
      {"PntDBMCEntryPoints", PntDBMCEntryPointsClick},
      {"PntStateLocations", PntStateLocationsClick},
      {"PntStateExceptions", PntStateExceptionsClick},
      {"PntBMCASFEntry", PntBMCASFEntryClick},
      {"PntNonBMCASFEntry", PntNonBMCASFEntryClick},
  };
  return commands;
}

bool RunMenuCommand(AppState& state, Ui& ui, const MenuCommand& command) {
  // An unguarded command counts as completed; an exception from it is not caught here and reaches
  // the caller.
  if (!command.guarded) {
    command.run(state, ui);
    return true;
  }
  // Capturing by reference is fine because RunCommand calls the lambda before it returns.
  return RunCommand(
      state, ui, [&] { command.run(state, ui); }, command.access);
}

}  // namespace corvant
