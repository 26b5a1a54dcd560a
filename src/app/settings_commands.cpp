// The Settings menu's dialogs and the Rates menu's rate chart.
#include "app/commands.h"
#include "app/mailer_entry.h"
#include "common/file_io.h"
#include "print/rate_chart.h"
#include "settings/settings_dialogs.h"

namespace corvant {

void MailType1Click(AppState& state, Ui& ui) {
  ui.SetBusyCursor(false);
  // Each dialog clears the busy cursor, then gets its settings list and the path of that list's
  // file in the data folder.
  MailTypeDialogModel dialog(ui, state.settings.mailType, state.settings.rates,
                             JoinPath(state.dataDir, kMailTypeFile));
  ui.RunDialog(dialog);
}

void MailerInformationClick(AppState& state, Ui& ui) {
  ui.SetBusyCursor(false);
  const PostalTables& tables = state.tables;
  // The callback looks up entry captions for a typed zip in the loaded postal tables, which it
  // captures by reference.
  MailerDialogModel dialog(
      ui, state.settings.mailer,
      [&tables](const std::string& zip) { return MailerEntryCaptions(tables, zip); },
      JoinPath(state.dataDir, kMailerFile));
  ui.RunDialog(dialog);
}

void PreferencesClick(AppState& state, Ui& ui) {
  ui.SetBusyCursor(false);
  PrefsDialogModel dialog(state.settings.prefs, JoinPath(state.dataDir, kPrefsFile));
  ui.RunDialog(dialog);
}

void SetLabelFonts1Click(AppState& state, Ui& ui) {
  ui.SetBusyCursor(false);
  // The font choices come from the printer's list of font names at the moment the dialog is built.
  LabelFontsDialogModel dialog(ui, state.settings.fonts, ui.GetPrinter().FontNames(),
                               JoinPath(state.dataDir, kFontsFile));
  ui.RunDialog(dialog);
}

void PrintRateChartsClick(AppState& state, Ui& ui) {
  // Prints the rate charts from the rates settings through a job on the shared print dialog state.
  PrintJob job(ui, ui.GetPrinter(), state.printDialog);
  PrintRateCharts(job, state.settings.rates);
}

}  // namespace corvant
