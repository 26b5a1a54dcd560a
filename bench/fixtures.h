#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "input/list_reader.h"
#include "mailing_generator.h"

namespace corvant::bench {

// A generated mailing, made once per shape and size and kept for every benchmark that
// reads it: the records, both file texts, and both files on disk.
struct MailingFixture {
  std::vector<GeneratedRecord> records;
  std::string tabText, commaText;
  std::string tabPath, commaPath;
};
const MailingFixture& Mailing(MailingShape shape, int pieces);

// The shipped tables and settings with a mail category set, loaded once per category; copy it
// into the state a benchmark works on.
const AppState& ShippedState(const MailCategory& category);

// The directory the fixtures' files and the measured runs' output files live in, and a
// subdirectory of it for one kind of run (made when first asked for).
const std::string& BenchDir();
std::string RunDir(const std::string& name);

// The fields of the generated lists.
inline ListFields GeneratedFields() {
  return ListFields{kGeneratedZipField, kGeneratedCityField, kGeneratedStateField, -1};
}

// The piece store after reading a generated mailing (its tab file) as the first list of a run.
const PieceStore& LoadedPieces(MailingShape shape, int pieces);

// A generated mailing read and presorted in a category, with its result saved in dir.
struct SortedMailing {
  PieceStore pieces;
  SortTables sort;
  std::string dir;
};
const SortedMailing& Sorted(MailingShape shape, int pieces, const MailCategory& category);

// Sorts every mailing in every category as the pipeline benchmark does and leaves each one's
// files (CVPrint, CVSort1.txt) in dir/SHAPE-PIECES-CATEGORY/: a change made for speed must
// leave every one of them byte for byte as it was.
void WriteAllResults(const std::string& dir);

// Registers one benchmark per shape and size as "NAME/shape/pieces", and one per shape, size
// and mail category as "NAME/shape/pieces/category". Each reports pieces per second.
using MailingBench = std::function<void(benchmark::State&, MailingShape, int)>;
using CategoryBench =
    std::function<void(benchmark::State&, MailingShape, int, const MailCategory&)>;
void RegisterPerMailing(const std::string& name, MailingBench fn);
void RegisterPerCategory(const std::string& name, CategoryBench fn);

}  // namespace corvant::bench
