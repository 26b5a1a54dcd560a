// corvant-cli labels: the tray and sack labels of the saved sort result, as a PDF.
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "app/app_state.h"
#include "app/command_frame.h"
#include "app/commands.h"
#include "app/load_tables.h"
#include "cli/cli.h"
#include "cli/cli_ui.h"
#include "common/convert.h"
#include "qt/render/pdf_printer.h"

namespace corvant::cli {

namespace {

// Writes "error: WHY" and the labels usage line to standard error, without the corvant-cli prefix,
// and gives the usage exit status 2.
int LabelsUsage(const char* why) {
  std::fprintf(stderr,
               "error: %s\nusage: corvant-cli [--dir DIR] labels --output FILE.pdf [--pages A-B]\n",
               why);
  return kExitUsage;
}

// "A-B" or "A": the first and last page to print.
bool ParsePages(const std::string& text, PrintDialogSettings& dialog) {
  // With no dash, find gives npos and substr(0, npos) is the whole text, so "7" sets both pages to
  // 7, while "3-5" gives 3 to 5; a part StrToInt cannot convert returns false.
  try {
    const auto dash = text.find('-');
    dialog.fromPage = StrToInt(text.substr(0, dash));
    dialog.toPage = dash == std::string::npos ? dialog.fromPage : StrToInt(text.substr(dash + 1));
  } catch (const ConversionError&) {
    return false;
  }
  // "5-3" fails here because fromPage comes after toPage; toPage is also held to the dialog's
  // maxPage.
  return dialog.fromPage >= 1 && dialog.fromPage <= dialog.toPage &&
         dialog.toPage <= dialog.maxPage;
}

}  // namespace

int LabelsCommand(const CommandContext& ctx) {
  std::string output;
  PrintDialogSettings dialog;
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    // Checked before the ++i below, so reading a value never runs past the last argument.
    if ((a == "--output" || a == "--pages") && i + 1 >= ctx.args.size()) {
      return LabelsUsage((a + " needs a value").c_str());
    }
    if (a == "--output") {
      output = ctx.args[++i];
    } else if (a == "--pages") {
      if (!ParsePages(ctx.args[++i], dialog)) return LabelsUsage("--pages takes A-B, 1 to 9999");
    } else {
      return LabelsUsage(("unknown argument " + a).c_str());
    }
  }
  if (output.empty()) return LabelsUsage("--output FILE.pdf is required");

  HeadlessGui gui;
  // No lists, no field options and no --yes, so any OK/Cancel question is answered Cancel.
  CliUi ui({}, {}, false);
  AppState state(ctx.programDir);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  // Set after loading, so loading cannot overwrite the range given.
  state.printDialog = dialog;
  PdfPrinter printer(output);
  // The printer lives on the stack until the command returns; without it GetPrinter throws
  // logic_error.
  ui.SetPrinter(&printer);
  RunCommand(state, ui, [&] { PntLabelsClick(state, ui); });
  // Failed is set by any error or warning message shown during the command.
  return ui.Failed() ? kExitMessage : kExitDone;
}

}  // namespace corvant::cli
