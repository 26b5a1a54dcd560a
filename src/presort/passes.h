#pragma once

#include "common/ui.h"
#include "input/piece_store.h"
#include "presort/sort_tables.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// What every presort pass reads and writes.
struct PresortContext {
  const PostalTables& tables;
  const Settings& settings;
  PieceStore& pieces;
  SortTables& sort;
  Ui& ui;
};

void FiveDigitPass(PresortContext& ctx);
void ThreeDigitPass(PresortContext& ctx);
void SchemePass(PresortContext& ctx);
void AdcPass(PresortContext& ctx);
void AadcPass(PresortContext& ctx);
void MixedPass(PresortContext& ctx);
// Gathers the rows the AADC trays left into one AADC container per AADC (automation letters).
void AadcContainerStep(PresortContext& ctx);

}  // namespace corvant
