/*
 * Connects three menu items to their handlers and gives the Ui the app's printer. Each handler
 * reads the app's state when it is chosen, not when it is attached.
 */
#include "qt/gui/print_commands.h"

#include "app/label_command.h"
#include "qt/gui/corvant_app.h"
#include "qt/gui/print_window.h"
#include "settings/rate_dialogs.h"

namespace corvant {

void AttachPrintCommands(CorvantApp& app) {
  app.Ui().SetPrinter(&app.Printer());
  app.AttachCommand("PntLabels", [&app] {
    // Each label run gets its own DesktopPrinter built from the app's printer.
    DesktopPrinter printer(app.Printer());
    PntLabelsClick(app.State(), app.Ui(), printer);
  });
  app.AttachCommand("RegularRates", [&app] {
    RegularRatesClick(app.State().settings, app.State().dataDir, app.Ui());
  });
  app.AttachCommand("NonprofitRates", [&app] {
    NonprofitRatesClick(app.State().settings, app.State().dataDir, app.Ui());
  });
}

}  // namespace corvant
