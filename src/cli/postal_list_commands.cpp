// corvant-cli import-update, export-update and postal-list: the postal lists kept current and
// printed without windows.
#include <string>

#include "app/app_state.h"
#include "app/command_frame.h"
#include "app/commands.h"
#include "app/load_tables.h"
#include "app/postal_commands.h"
#include "cli/cli.h"
#include "cli/cli_ui.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "tables/update_file.h"

namespace corvant::cli {

namespace {

// Pairs a NAME that postal-list accepts with the print command that makes its PDF.
struct ListName {
  const char* name;
  CommandFn print;
};

const ListName kListNames[] = {
    {"3-digit", Pnt3DigitSacksClick},   {"scf", PntSCFSacksClick},
    {"scheme", PntSchemeSacksClick},    {"adc", PntADCSacksClick},
    {"aadc", PntAADCSacksClick},        {"dbmc", PntDBMCEntryPointsClick},
    {"state", PntStateLocationsClick},  {"state-exceptions", PntStateExceptionsClick},
    {"bmc-entry", PntBMCASFEntryClick}, {"non-bmc-entry", PntNonBMCASFEntryClick},
};

// Joins the names in table order with ", " between them, giving "3-digit, scf, scheme, ...". Both
// usage messages of postal-list use it.
std::string ListNames() {
  std::string out;
  for (const ListName& l : kListNames) out += (out.empty() ? "" : ", ") + std::string(l.name);
  return out;
}

}  // namespace

int ImportUpdateCommand(const CommandContext& ctx) {
  if (ctx.args.size() > 1) throw UsageError("import-update takes one FILE at most");
  CliUi ui({}, {}, false);
  AppState state(ctx.programDir);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  // Without a FILE, the update file is looked for under its fixed name in the program directory.
  const std::string path =
      ctx.args.empty() ? JoinPath(state.programDir, kUpdateFileName) : ctx.args[0];
  bool imported = false;
  // imported stays false unless ImportUpdateFile returns true. kExitDone needs both that and a ui
  // that reported no failure.
  RunCommand(state, ui, [&] { imported = ImportUpdateFile(state, ui, path, MonthYearNow()); });
  return imported && !ui.Failed() ? kExitDone : kExitMessage;
}

int ExportUpdateCommand(const CommandContext& ctx) {
  if (ctx.args.size() != 1) throw UsageError("export-update takes the FILE to write");
  CliUi ui({}, {}, false);
  AppState state(ctx.programDir);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  // The update text is built from the tables that were just loaded, so the export shows the
  // program directory's current tables.
  RunCommand(state, ui, [&] { WriteFileAtomic(ctx.args[0], UpdateFileText(state.tables)); });
  return ui.Failed() ? kExitMessage : kExitDone;
}

int PostalListCommand(const CommandContext& ctx) {
  if (ctx.args.size() != 1) throw UsageError("postal-list takes one NAME: " + ListNames());
  const ListName* list = nullptr;
  for (const ListName& l : kListNames) {
    // Names are compared exactly, case included, and the whole table is always scanned.
    if (ctx.args[0] == l.name) list = &l;
  }
  if (list == nullptr) {
    throw UsageError("\"" + ctx.args[0] + "\" is no postal list; NAME is one of " + ListNames());
  }
  // The list is chosen; the rest is the printout command of every PDF.
  CommandContext printout = ctx;
  printout.args.clear();
  return PrintToPdf(printout, "postal-list", list->print);
}

}  // namespace corvant::cli
