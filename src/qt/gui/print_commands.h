#pragma once

namespace corvant {

class CorvantApp;

// Attaches the menu commands that print labels or edit rates ("Print Tray and Sack Labels",
// "Regular Rates", "Nonprofit Rates") and gives the Ui the program's printer.
void AttachPrintCommands(CorvantApp& app);

}  // namespace corvant
