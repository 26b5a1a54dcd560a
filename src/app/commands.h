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
// The labels of the saved sort result on the program's printer, then the run reset.
void PntLabelsClick(AppState& state, Ui& ui);
// The sort report of the saved sort result on the program's printer, then the run reset.
void ReprintClick(AppState& state, Ui& ui);
void ExitClick(AppState& state, Ui& ui);
// Rates menu: the three rate dialogs of the block in turn, each confirmed dialog's boxes kept
// in the rate list, ending at the first Cancel; then rates.dat is written whole from the list.
void RegularRatesClick(AppState& state, Ui& ui);
void NonprofitRatesClick(AppState& state, Ui& ui);
void RunRateChain(AppState& state, Ui& ui, bool nonprofit);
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
