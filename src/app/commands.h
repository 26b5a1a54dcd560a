#pragma once

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/command_frame.h"
#include "common/dialog_model.h"
#include "common/ui.h"

namespace corvant {

// The menu commands. Each is the whole of what its menu item does; the desktop program binds
// its menu to them through MenuCommands(), and corvant-cli calls the same functions.

// File menu.
void PageSetupClick(AppState& state, Ui& ui);
// The labels of the saved sort result on the program's printer.
void PntLabelsClick(AppState& state, Ui& ui);
// The sort report of the saved sort result on the program's printer.
void ReprintClick(AppState& state, Ui& ui);
void ExitClick(AppState& state, Ui& ui);
// Sort menu (run_commands.cpp): read one list, or up to 50 with "Load Another File?" between
// them; a sort asks the too-small question, sorts, prints the sort report and writes the sort
// key files; a verification prints the verification report. RunCommand resets the run
// after each of them.
void SortOneFileClick(AppState& state, Ui& ui);
void SortSeveralListsClick(AppState& state, Ui& ui);
void VerifyWOSortingClick(AppState& state, Ui& ui);
void VerifySeveralListsClick(AppState& state, Ui& ui);
// The report of the run in the tables on the program's printer, with the print dialog: the
// sort report (true) or the verification report.
void PrintRunReport(AppState& state, Ui& ui, bool sortReport);
// Rates menu: the three rate dialogs of the block in turn, each confirmed dialog's boxes kept
// in the rate list, ending at the first Cancel; then rates.dat is written whole from the list.
void RegularRatesClick(AppState& state, Ui& ui);
void NonprofitRatesClick(AppState& state, Ui& ui);
void RunRateChain(AppState& state, Ui& ui, bool nonprofit);
// Postal Lists menu: Edit Postal Lists, the label editor of one list each (postal_commands.cpp).
void EditTDigitSacksClick(AppState& state, Ui& ui);
void EditSCFSacksClick(AppState& state, Ui& ui);
void EditSchemeSacksClick(AppState& state, Ui& ui);
void EditADCSacksClick(AppState& state, Ui& ui);
void EditAADCSacksClick(AppState& state, Ui& ui);
void EditDBMCEntryPointsClick(AppState& state, Ui& ui);
void EditStateLocationsClick(AppState& state, Ui& ui);
void EditStateExceptionsClick(AppState& state, Ui& ui);
void EditBMCASFEntryClick(AppState& state, Ui& ui);
void EditNonBMCASFEntryClick(AppState& state, Ui& ui);
// Auto-Update Postal Lists: CVUpdate.txt of the program directory.
void ImportUpdateFileClick(AppState& state, Ui& ui);
// Print Postal Lists: one list each, kinds 11 to 20.
void Pnt3DigitSacksClick(AppState& state, Ui& ui);
void PntSCFSacksClick(AppState& state, Ui& ui);
void PntSchemeSacksClick(AppState& state, Ui& ui);
void PntADCSacksClick(AppState& state, Ui& ui);
void PntAADCSacksClick(AppState& state, Ui& ui);
void PntDBMCEntryPointsClick(AppState& state, Ui& ui);
void PntStateLocationsClick(AppState& state, Ui& ui);
void PntStateExceptionsClick(AppState& state, Ui& ui);
void PntBMCASFEntryClick(AppState& state, Ui& ui);
void PntNonBMCASFEntryClick(AppState& state, Ui& ui);
// Settings menu: each dialog shows its settings list and, on an OK that passes its checks,
// changes the list and writes its file together.
void MailType1Click(AppState& state, Ui& ui);
void MailerInformationClick(AppState& state, Ui& ui);
void PreferencesClick(AppState& state, Ui& ui);
// Offers the fonts of the program's printer.
void SetLabelFonts1Click(AppState& state, Ui& ui);
// Rates menu: the rate chart page on the program's printer.
void PrintRateChartsClick(AppState& state, Ui& ui);
// Help menu, and F1 in the main window.
void Contents1Click(AppState& state, Ui& ui);
void TopicSearch1Click(AppState& state, Ui& ui);
void About1Click(AppState& state, Ui& ui);
void HelpKeyClick(AppState& state, Ui& ui);

// The printer setup dialog: it changes the program's printer and nothing else.
class PageSetupDialogModel : public DialogModel {
 public:
  std::string FormName() const override { return "PrinterSetupDialog1"; }
  int HelpTopic() const override { return 1; }
  bool Accept() override { return true; }
};

using CommandFn = void (*)(AppState&, Ui&);

// One menu item and its command.
struct MenuCommand {
  const char* item;  // the menu item's name (the QAction's objectName)
  CommandFn run;
  // Runs inside RunCommand: the menu disabled and the busy cursor shown while it runs, its
  // errors turned into a message, the run reset afterwards. Commands that only open a window
  // (Exit, About, F1) run bare.
  bool guarded = true;
  // Whether it reads or writes the files of the program directory, and so runs under its lock.
  DirAccess access = DirAccess::Files;
};

// Every menu command of the program. An item is enabled when it has a command here and no
// command is running; the items of commands not built yet stay disabled.
const std::vector<MenuCommand>& MenuCommands();

// Runs one menu command as its entry says. Returns false when a guarded command did not run to
// its end (it failed, or another command was running).
bool RunMenuCommand(AppState& state, Ui& ui, const MenuCommand& command);

}  // namespace corvant
