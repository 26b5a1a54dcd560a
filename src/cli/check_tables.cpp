#include <cstdio>

#include "cli/cli.h"

namespace corvant::cli {

int CheckTablesCommand(const CommandContext&) {
  std::fprintf(stderr, "error: check-tables is not built yet\n");
  return kExitMessage;
}

}  // namespace corvant::cli
