/*
 * Builds benchmark fixtures on first request and caches them, each kind in a function-local static
 * map keyed by its inputs and holding unique_ptr, so the references handed out stay valid for the
 * rest of the process. The fixtures build on one another. Mailing writes the generated tab and
 * comma files. ShippedState loads tables per category. LoadedPieces reads Mailing's tab file with
 * the first category's tables. Sorted presorts a copy of LoadedPieces' store. Every file lands
 * under the single directory from BenchDir. The Register functions wrap a benchmark per shape and
 * size, and per category too, and report pieces per second.
 */
#include "fixtures.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "presort/run_presort.h"

namespace corvant::bench {

const std::string& BenchDir() {
  // A function-local static, so the TempDir is made on the first call and every fixture and run
  // directory of the process shares it.
  static TempDir dir;
  return dir.Path();
}

std::string RunDir(const std::string& name) {
  std::string dir = JoinPath(BenchDir(), name);
  std::filesystem::create_directories(dir);
  return dir;
}

const MailingFixture& Mailing(MailingShape shape, int pieces) {
  static std::map<std::pair<MailingShape, int>, std::unique_ptr<MailingFixture>> cache;
  // operator[] inserts an empty slot the first time a key is asked for; the null check below fills
  // it, so each shape and size is generated and written once.
  auto& slot = cache[{shape, pieces}];
  if (!slot) {
    slot = std::make_unique<MailingFixture>();
    // The records always come from the first category's tables and kSeed, so every category's
    // benchmarks read the same mailing.
    slot->records = GenerateMailing(ShippedState(kAllCategories[0]).tables, shape, pieces, kSeed);
    slot->tabText = TabListText(slot->records);
    slot->commaText = QuotedCommaListText(slot->records);
    // For example the dense shape at 1000 pieces gives the stem "dense1000", and files
    // "dense1000-tab.txt" and "dense1000-comma.txt".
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
    // LoadShippedState replaces dataDir with the build's tables directory, so BenchDir here only
    // gives the state its starting directory.
    slot = std::make_unique<AppState>(BenchDir());
    LoadShippedState(*slot, category);
  }
  return *slot;
}

const PieceStore& LoadedPieces(MailingShape shape, int pieces) {
  static std::map<std::pair<MailingShape, int>, std::unique_ptr<PieceStore>> cache;
  auto& slot = cache[{shape, pieces}];
  if (!slot) {
    const AppState& shipped = ShippedState(kAllCategories[0]);
    slot = std::make_unique<PieceStore>();
    slot->currentListNumber = 1;
    slot->piecesRead = pieces;
    ScriptedUi ui;
    ListInput in{shipped.tables, shipped.settings, *slot, ui};
    // Mailing writes the tab file first if no earlier call has.
    ReadListRecords(in, Mailing(shape, pieces).tabPath, kTabDelimited, pieces, GeneratedFields());
  }
  return *slot;
}

const SortedMailing& Sorted(MailingShape shape, int pieces, const MailCategory& category) {
  static std::map<std::tuple<MailingShape, int, std::string>, std::unique_ptr<SortedMailing>> cache;
  auto& slot = cache[{shape, pieces, category.code}];
  if (!slot) {
    const AppState& shipped = ShippedState(category);
    slot = std::make_unique<SortedMailing>();
    // A copy, so presorting never changes the cached store that LoadedPieces hands to other
    // benchmarks.
    slot->pieces = LoadedPieces(shape, pieces);
    slot->dir =
        RunDir(std::string("sorted-") + ShapeName(shape) + IntToStr(pieces) + category.code);
    ScriptedUi ui;
    PresortContext ctx{shipped.tables, shipped.settings, slot->pieces, slot->sort, ui};
    RunPresort(ctx, slot->dir);
  }
  return *slot;
}

void RegisterPerMailing(const std::string& name, MailingBench fn) {
  for (MailingShape shape : kAllShapes) {
    for (int pieces : kSizes) {
      benchmark::RegisterBenchmark((name + "/" + ShapeName(shape) + "/" + IntToStr(pieces)).c_str(),
                                   [fn, shape, pieces](benchmark::State& state) {
                                     fn(state, shape, pieces);
                                     // Items are pieces, so the benchmark reports pieces per
                                     // second.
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
