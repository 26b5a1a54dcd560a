// The first half of the presort: zip rows, 5-digit containers and trays, then the 3-digit or
// scheme pass, over pieces stored straight from a generated mailing.
#include <benchmark/benchmark.h>

#include "common/convert.h"
#include "common/testing/scripted_ui.h"
#include "fixtures.h"
#include "presort/passes.h"

namespace corvant::bench {
namespace {

// The generated records as stored pieces; a zip that is no number or lies in no area is
// stored rejected.
PieceStore StoredPieces(const AppState& state, const std::vector<GeneratedRecord>& records) {
  PieceStore store;
  for (const GeneratedRecord& r : records) {
    int code = -1;
    try {
      const int zip = StrToInt(r.zip);
      if (r.zip.size() == 5 && zip >= 100 && state.tables.AreaExists(zip / 100)) code = zip;
    } catch (const ConversionError&) {
    }
    store.zips.push_back(code);
    store.cityStates.push_back(r.city + " " + r.state);
    ++store.piecesRead;
    if (code < 0) ++store.piecesRejected;
  }
  store.currentListNumber = 1;
  store.listEnds[1] = store.piecesRead;
  return store;
}

const int registered = [] {
  RegisterPerCategory("PresortFirstHalf", [](benchmark::State& state, MailingShape shape,
                                             int pieces, const MailCategory& category) {
    const AppState& base = ShippedState(category);
    PieceStore store = StoredPieces(base, Mailing(shape, pieces).records);
    const MailCode code = MailCodeFromText(category.code).value();
    for (auto _ : state) {
      SortTables sort;
      sort.mailCode = code;
      sort.assignedPieces = store.piecesRejected;
      ScriptedUi ui;
      PresortContext ctx{base.tables, base.settings, store, sort, ui};
      FiveDigitPass(ctx);
      if (code == MailCode::kRal) {
        SchemePass(ctx);
      } else {
        ThreeDigitPass(ctx);
      }
      benchmark::DoNotOptimize(sort.placedPieces);
    }
  });
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
