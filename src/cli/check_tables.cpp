#include <cstdio>

#include "app/table_check.h"
#include "cli/cli.h"
#include "common/file_io.h"

namespace corvant::cli {

// Checks the data directory and prints one line per problem on standard output.
int CheckTablesCommand(const CommandContext& ctx) {
  if (!ctx.args.empty()) {
    throw UsageError("check-tables takes no argument \"" + ctx.args[0] + "\"");
  }
  const std::string dataDir = JoinPath(ctx.programDir, "tables/");
  if (!DirectoryExists(dataDir)) {
    std::printf("%s: the data directory does not exist\n", dataDir.c_str());
    return kExitMessage;
  }
  const auto problems = CheckDataDirectory(dataDir);
  for (const auto& problem : problems) std::printf("%s\n", ProblemText(problem).c_str());
  return problems.empty() ? kExitDone : kExitMessage;
}

}  // namespace corvant::cli
