// A whole sort in process, as a sort command runs it: the list read and validated (format,
// field count, record count, field proposal, every record), the presort with its saved result,
// and the sort key file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "fixtures.h"
#include "input/list_reader.h"
#include "presort/run_presort.h"
#include "presort/sort_key_file.h"

namespace corvant::bench {
namespace {

// One whole sort of the tab file of a mailing; its files go to dir. False when the list was
// not read.
bool SortMailing(const AppState& shipped, const MailingFixture& m, const std::string& dir) {
  PieceStore store;
  SortTables sort;
  ScriptedUi ui;
  store.currentListNumber = 1;
  ui.openAnswers.push_back(m.tabPath);
  ui.dialogAnswers.push_back(PressOk());
  ListInput in{shipped.tables, shipped.settings, store, ui};
  if (LoadMailingList(in, "sort").empty()) return false;
  PresortContext ctx{shipped.tables, shipped.settings, store, sort, ui};
  RunPresort(ctx, dir);
  WriteSortKeyFile(ctx, dir);
  benchmark::DoNotOptimize(sort.outputs.data());
  return true;
}

void Pipeline(benchmark::State& state, MailingShape shape, int pieces,
              const MailCategory& category) {
  const AppState& shipped = ShippedState(category);
  const MailingFixture& m = Mailing(shape, pieces);
  const std::string dir = RunDir("pipeline");
  for (auto _ : state) {
    if (!SortMailing(shipped, m, dir)) {
      state.SkipWithError("the list was not read");
      break;
    }
  }
}

}  // namespace

void WriteAllResults(const std::string& dir) {
  for (MailingShape shape : kAllShapes) {
    for (int pieces : kSizes) {
      for (const MailCategory& category : kAllCategories) {
        const std::string out = JoinPath(
            dir, std::string(ShapeName(shape)) + "-" + IntToStr(pieces) + "-" + category.code);
        std::filesystem::create_directories(out);
        if (!SortMailing(ShippedState(category), Mailing(shape, pieces), out)) {
          throw std::runtime_error("the list of " + out + " was not read");
        }
      }
    }
  }
}

namespace {

const int registered = [] {
  RegisterPerCategory("Pipeline", Pipeline);
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
