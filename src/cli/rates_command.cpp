// corvant-cli rates: the rate chart page, as a PDF.
#include "app/commands.h"
#include "cli/cli.h"

namespace corvant::cli {

int RatesCommand(const CommandContext& ctx) {
  return PrintToPdf(ctx, "rates", PrintRateChartsClick);
}

}  // namespace corvant::cli
