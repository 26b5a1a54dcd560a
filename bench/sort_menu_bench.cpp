// Sort One List as the menu runs it, from the chosen file to the print dialog of the report
// (answered Cancel, so nothing is drawn), and the sort key file after it: the figure to hold
// against `corvant-cli sort` on the same list.
#include <benchmark/benchmark.h>

#include "app/commands.h"
#include "common/testing/scripted_ui.h"
#include "fixtures.h"

namespace corvant::bench {
namespace {

void SortOneList(benchmark::State& state, MailingShape shape, int pieces) {
  const MailingFixture& m = Mailing(shape, pieces);
  AppState app = ShippedState(kAllCategories[0]);
  app.programDir = RunDir("sort_menu");
  for (auto _ : state) {
    ScriptedUi ui;
    ui.openAnswers.push_back(m.tabPath);
    ui.answerDialogs = PressOk();
    ui.printAnswers.push_back(std::nullopt);
    if (!RunMenuCommand(app, ui, MenuCommand{"SortOneFile", SortOneFileClick}) ||
        ui.printDialogs.size() != 1) {
      state.SkipWithError("the sort did not reach the print dialog");
      break;
    }
  }
}

const int registered = [] {
  RegisterPerMailing("SortOneListCommand", SortOneList);
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
