#pragma once

namespace corvant {

class CorvantApp;

// Attaches the menu commands that edit rates ("Regular Rates", "Nonprofit Rates") and gives the
// Ui the program's printer.
void AttachPrintCommands(CorvantApp& app);

}  // namespace corvant
