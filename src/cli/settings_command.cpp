// corvant-cli settings: what a sort will use, in words.
#include <cstdio>

#include "app/app_state.h"
#include "app/load_tables.h"
#include "app/settings_summary.h"
#include "cli/cli.h"
#include "cli/cli_ui.h"

namespace corvant::cli {

int SettingsCommand(const CommandContext& ctx) {
  if (!ctx.args.empty()) throw UsageError("settings takes no argument \"" + ctx.args[0] + "\"");
  // Where the settings come from first, also when they cannot be read.
  std::printf("program directory: %s\n",
              ProgramDirText({ctx.programDirSource, ctx.programDir}).c_str());
  std::fflush(stdout);
  CliUi ui({}, {}, false);
  AppState state(ctx.programDir);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  std::vector<std::string> problems;
  const std::string summary = SettingsSummary(state.settings, state.tables, problems);
  std::fputs(summary.c_str(), stdout);
  std::fflush(stdout);
  for (const std::string& problem : problems) PrintError(problem);
  return problems.empty() && !ui.Failed() ? kExitDone : kExitMessage;
}

}  // namespace corvant::cli
