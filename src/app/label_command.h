#pragma once

#include "app/app_state.h"
#include "common/canvas.h"
#include "common/ui.h"

namespace corvant {

// File, "Print Tray and Sack Labels": the labels of the saved sort result on the printer, then
// the run reset.
void PntLabelsClick(AppState& state, Ui& ui, Printer& printer);

}  // namespace corvant
