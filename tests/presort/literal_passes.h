#pragma once

#include "presort/passes.h"

namespace corvant {

// The passes exactly as their rules read, one walk over the lines per question and no index,
// so that the real passes can be checked against them on many mailings. Slow on purpose.
void LiteralFiveDigitPass(PresortContext& ctx);
void LiteralThreeDigitPass(PresortContext& ctx);
void LiteralSchemePass(PresortContext& ctx);
// The compaction the driver runs between the automation letter passes.
void LiteralDropUnplacedContainers(SortTables& s);

}  // namespace corvant
