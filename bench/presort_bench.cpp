// The presort and the files it leaves: RunPresort (which ends by saving the result), the saved
// result with the sort key files, and reading the saved result back.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "fixtures.h"
#include "presort/run_presort.h"
#include "presort/sort_key_file.h"
#include "presort/sort_result.h"

namespace corvant::bench {
namespace {

// RunPresort changes the store it works on, so each iteration presorts its own copy of the cached
// loaded store; the copy sits inside the timed loop and its cost is measured too.
void Presort(benchmark::State& state, MailingShape shape, int pieces,
             const MailCategory& category) {
  const AppState& shipped = ShippedState(category);
  const PieceStore& loaded = LoadedPieces(shape, pieces);
  const std::string dir = RunDir("presort");
  for (auto _ : state) {
    PieceStore store = loaded;
    SortTables sort;
    ScriptedUi ui;
    PresortContext ctx{shipped.tables, shipped.settings, store, sort, ui};
    RunPresort(ctx, dir);
    benchmark::DoNotOptimize(sort.outputs.data());
  }
}

// Measured for the first category only. The sorted store and tables are copied once before the
// loop, and every iteration writes the result and key file into the same "save" directory,
// overwriting the previous iteration's files.
void SaveAndWriteKeys(benchmark::State& state, MailingShape shape, int pieces) {
  const AppState& shipped = ShippedState(kAllCategories[0]);
  const SortedMailing& sorted = Sorted(shape, pieces, kAllCategories[0]);
  const std::string dir = RunDir("save");
  PieceStore store = sorted.pieces;
  SortTables sort = sorted.sort;
  ScriptedUi ui;
  PresortContext ctx{shipped.tables, shipped.settings, store, sort, ui};
  for (auto _ : state) {
    SaveSortResult(store, sort, dir);
    benchmark::DoNotOptimize(WriteSortKeyFile(ctx, dir));
  }
}

void LoadResult(benchmark::State& state, MailingShape shape, int pieces) {
  const SortedMailing& sorted = Sorted(shape, pieces, kAllCategories[0]);
  for (auto _ : state) {
    PieceStore store;
    SortTables sort;
    ScriptedUi ui;
    // Reads back the files that Sorted's RunPresort saved in sorted.dir; one failed read skips the
    // benchmark and ends the loop.
    if (!LoadSortResult(ui, SortResultMode::Complete, sorted.dir, store, sort)) {
      state.SkipWithError("the saved result did not read");
      break;
    }
    benchmark::DoNotOptimize(sort.zipRows.data());
  }
}

// Registration runs during static initialization, before main starts the benchmarks.
const int registered = [] {
  RegisterPerCategory("RunPresort", Presort);
  RegisterPerMailing("SaveSortResult+WriteSortKeyFile", SaveAndWriteKeys);
  RegisterPerMailing("LoadSortResult", LoadResult);
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
