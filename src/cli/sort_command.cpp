#include <cstdio>
#include <deque>
#include <string>

#include "app/command_frame.h"
#include "app/load_tables.h"
#include "app/sort_lists.h"
#include "cli/cli.h"
#include "cli/cli_ui.h"
#include "common/convert.h"
#include "input/piece_store.h"

namespace corvant::cli {

namespace {

int SortUsage(const std::string& why) {
  std::fprintf(stderr, "corvant-cli: %s\nusage: corvant-cli [--dir DIR] %s\n", why.c_str(),
               kSortUsage);
  return kExitUsage;
}

}  // namespace

int SortCommand(const CommandContext& ctx) {
  CliUi::FieldOptions fields;
  bool yes = false;
  std::deque<std::string> lists;
  const auto& args = ctx.args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::optional<int>* field = nullptr;
    if (a == "--yes") {
      yes = true;
      continue;
    }
    if (a == "--report") return SortUsage("--report is not available yet");
    if (a == "--zip") field = &fields.zip;
    if (a == "--city") field = &fields.city;
    if (a == "--state") field = &fields.state;
    if (a == "--city-state") field = &fields.cityState;
    if (field != nullptr) {
      if (i + 1 >= args.size()) return SortUsage(a + " needs a field number");
      try {
        *field = StrToInt(args[++i]);
      } catch (const ConversionError&) {
        return SortUsage(a + " needs a field number, not \"" + args[i] + "\"");
      }
      if (**field < -1) return SortUsage(a + " needs a field number of -1 or more");
      continue;
    }
    if (a.size() > 1 && a[0] == '-') return SortUsage("unknown option " + a);
    lists.push_back(a);
  }
  if (lists.empty()) return SortUsage("no list to sort");
  if (lists.size() > static_cast<std::size_t>(kMaxLists)) {
    return SortUsage("at most " + IntToStr(kMaxLists) + " lists can be sorted together");
  }

  CliUi ui(lists, fields, yes);
  AppState state(ctx.programDir);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  SortOutcome outcome = SortOutcome::NothingLoaded;
  bool refused = false;
  RunCommand(state, ui, [&] {
    SortSteps steps;
    // Every list of the command line is loaded; a refused one ends the command.
    steps.afterList = [&](int loaded) {
      // A list the reader refused (with any kind of message) leaves the count of loaded lists
      // behind the lists given: the command was not done as asked, so nothing is sorted.
      if (loaded < ui.ListsGiven()) refused = true;
      if (ui.Failed() || refused) return AfterList::Cancel;
      return ui.ListsLeft() ? AfterList::LoadAnother : AfterList::StartSorting;
    };
    outcome = SortLists(state, ui, steps);
  });
  if (ui.Failed() || refused) return kExitMessage;
  if (outcome == SortOutcome::TooSmallDeclined) return kExitTooSmall;
  return kExitDone;
}

int VerifyCommand(const CommandContext&) {
  std::fprintf(stderr, "corvant-cli: verify is not built yet\nusage: corvant-cli [--dir DIR] %s\n",
               kSortUsage);
  return kExitUsage;
}

}  // namespace corvant::cli
