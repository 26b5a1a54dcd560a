#include "fixtures.h"

#include <map>
#include <memory>
#include <utility>

#include "common/convert.h"
#include "common/file_io.h"

namespace corvant::bench {

const std::string& BenchDir() {
  static ScratchDir dir;
  return dir.Path();
}

const MailingFixture& Mailing(MailingShape shape, int pieces) {
  static std::map<std::pair<MailingShape, int>, std::unique_ptr<MailingFixture>> cache;
  auto& slot = cache[{shape, pieces}];
  if (!slot) {
    slot = std::make_unique<MailingFixture>();
    slot->records = GenerateMailing(ShippedState(kAllCategories[0]).tables, shape, pieces, kSeed);
    slot->tabText = TabListText(slot->records);
    slot->commaText = QuotedCommaListText(slot->records);
    std::string stem = JoinPath(BenchDir(), std::string(ShapeName(shape)) + IntToStr(pieces));
    slot->tabPath = stem + "-tab.txt";
    slot->commaPath = stem + "-comma.txt";
    WriteFileAtomic(slot->tabPath, slot->tabText);
    WriteFileAtomic(slot->commaPath, slot->commaText);
  }
  return *slot;
}

const AppState& ShippedState(const MailCategory& category) {
  static std::map<std::string, std::unique_ptr<AppState>> cache;
  auto& slot = cache[category.code];
  if (!slot) {
    slot = std::make_unique<AppState>(BenchDir());
    LoadShippedState(*slot, category);
  }
  return *slot;
}

void RegisterPerMailing(const std::string& name, MailingBench fn) {
  for (MailingShape shape : kAllShapes) {
    for (int pieces : kSizes) {
      benchmark::RegisterBenchmark((name + "/" + ShapeName(shape) + "/" + IntToStr(pieces)).c_str(),
                                   [fn, shape, pieces](benchmark::State& state) {
                                     fn(state, shape, pieces);
                                     state.SetItemsProcessed(state.iterations() * pieces);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
  }
}

void RegisterPerCategory(const std::string& name, CategoryBench fn) {
  for (MailingShape shape : kAllShapes) {
    for (int pieces : kSizes) {
      for (const MailCategory& category : kAllCategories) {
        benchmark::RegisterBenchmark(
            (name + "/" + ShapeName(shape) + "/" + IntToStr(pieces) + "/" + category.code).c_str(),
            [fn, shape, pieces, &category](benchmark::State& state) {
              fn(state, shape, pieces, category);
              state.SetItemsProcessed(state.iterations() * pieces);
            })
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
}

}  // namespace corvant::bench
