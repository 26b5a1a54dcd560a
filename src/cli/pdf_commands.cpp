// corvant-cli labels and reprint: printouts of the saved sort result, as a PDF.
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

// "A-B" or "A": the first and last page to print.
bool ParsePages(const std::string& text, PrintDialogSettings& dialog) {
  // Takes the text before the first dash as the first page and the rest as the last page; without
  // a dash both are the same, so "3" gives 3 to 3 and "2-5" gives 2 to 5. A side that is not a
  // number, including an empty one as in "-5", throws ConversionError from StrToInt and ends in
  // false.
  try {
    const auto dash = text.find('-');
    dialog.fromPage = StrToInt(text.substr(0, dash));
    dialog.toPage = dash == std::string::npos ? dialog.fromPage : StrToInt(text.substr(dash + 1));
  } catch (const ConversionError&) {
    return false;
  }
  // The range must start at page 1 or later, must not run backwards, and must stay within maxPage
  // of the settings passed in; only fromPage and toPage are set here.
  return dialog.fromPage >= 1 && dialog.fromPage <= dialog.toPage &&
         dialog.toPage <= dialog.maxPage;
}

}  // namespace

PrintDialogSettings PagesOption(const CommandContext& ctx) {
  PrintDialogSettings dialog;
  // Without --pages the default settings come back unchanged.
  if (ctx.Has("pages") && !ParsePages(ctx.Value("pages"), dialog)) {
    throw UsageError("--pages takes A-B or A, pages 1 to " + IntToStr(dialog.maxPage));
  }
  return dialog;
}

// Every options check happens before anything is loaded. The page range then goes into the state,
// and the printer is attached to the ui before the command runs, so the command's printout lands
// in the output file.
int PrintToPdf(const CommandContext& ctx, const char* name, void (*command)(AppState&, Ui&)) {
  if (!ctx.args.empty()) {
    throw UsageError(std::string(name) + " takes no argument \"" + ctx.args[0] + "\"");
  }
  const std::string output = ctx.Value("output");
  if (output.empty()) throw UsageError("--output needs a file name");
  const PrintDialogSettings dialog = PagesOption(ctx);

  HeadlessGui gui;
  CliUi ui({}, {}, false);
  AppState state(ctx.programDir);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  state.printDialog = dialog;
  PdfPrinter printer(output);
  ui.SetPrinter(&printer);
  RunCommand(state, ui, [&] { command(state, ui); });
  return ui.Failed() ? kExitMessage : kExitDone;
}

int LabelsCommand(const CommandContext& ctx) { return PrintToPdf(ctx, "labels", PntLabelsClick); }

int ReprintCommand(const CommandContext& ctx) { return PrintToPdf(ctx, "reprint", ReprintClick); }

}  // namespace corvant::cli
