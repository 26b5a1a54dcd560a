// Reading a list with validation: the records of a list file into the piece store.
#include <benchmark/benchmark.h>

#include "common/testing/scripted_ui.h"
#include "fixtures.h"
#include "input/list_reader.h"

namespace corvant::bench {
namespace {

// The fixture files and shipped state are built before the loop. Each iteration then times only
// one read into a fresh store, set up as the first list of a run; comma picks the quoted comma
// file and its format.
void ReadRecords(benchmark::State& state, MailingShape shape, int pieces, bool comma) {
  const MailingFixture& m = Mailing(shape, pieces);
  const AppState& shipped = ShippedState(kAllCategories[0]);
  const std::string& path = comma ? m.commaPath : m.tabPath;
  const std::string_view format = comma ? kCommaDelimited : kTabDelimited;
  for (auto _ : state) {
    PieceStore store;
    store.currentListNumber = 1;
    store.piecesRead = pieces;
    ScriptedUi ui;
    ListInput in{shipped.tables, shipped.settings, store, ui};
    ReadListRecords(in, path, format, pieces, GeneratedFields());
    // Keeps the read's stored zips observable so the read cannot be dropped as unused.
    benchmark::DoNotOptimize(store.zips.data());
  }
}

// Runs during static initialization, so the benchmarks are registered before main calls
// RunSpecifiedBenchmarks.
const int registered = [] {
  RegisterPerMailing("ReadListRecords/tab", [](benchmark::State& s, MailingShape shape, int n) {
    ReadRecords(s, shape, n, false);
  });
  RegisterPerMailing("ReadListRecords/comma", [](benchmark::State& s, MailingShape shape, int n) {
    ReadRecords(s, shape, n, true);
  });
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
