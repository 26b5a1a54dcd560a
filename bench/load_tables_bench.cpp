// Start-up: loading the tables and settings, and the checks of the postal lists that the
// loading runs (the share that trusting no damaged table costs every command).
#include <benchmark/benchmark.h>

#include <string>

#include "app/app_state.h"
#include "app/load_tables.h"
#include "app/table_check.h"
#include "common/testing/scripted_ui.h"

namespace corvant::bench {
namespace {

void BM_LoadTablesAndSettings(benchmark::State& state) {
  AppState app(CORVANT_BINARY_DIR);
  ScriptedUi ui;
  for (auto _ : state) {
    if (!LoadTablesAndSettings(app, ui)) state.SkipWithError("the tables did not load");
  }
}
BENCHMARK(BM_LoadTablesAndSettings)->Unit(benchmark::kMicrosecond);

void BM_CheckPostalTables(benchmark::State& state) {
  AppState app(CORVANT_BINARY_DIR);
  ScriptedUi ui;
  if (!LoadTablesAndSettings(app, ui)) state.SkipWithError("the tables did not load");
  for (auto _ : state) benchmark::DoNotOptimize(CheckPostalTables(app.tables));
}
BENCHMARK(BM_CheckPostalTables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvant::bench
