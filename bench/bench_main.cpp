// corvant_bench: the speed of reading and presorting generated mailings.
//   corvant_bench [benchmark options]            run the benchmarks
//   corvant_bench --write-mailing SHAPE PIECES tab|comma FILE
//                                                write a generated list (for whole-program runs)
//   corvant_bench --write-results DIR            sort every measured mailing, files into DIR
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "fixtures.h"
#include "mailing_generator.h"

namespace corvant::bench {
namespace {

int WriteMailing(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: corvant_bench --write-mailing dense|sparse|mixed PIECES "
                 "tab|comma FILE\n");
    return 2;
  }
  const std::string shapeName = argv[2], format = argv[4];
  const MailingShape* shape = nullptr;
  for (const auto& s : kAllShapes) {
    if (shapeName == ShapeName(s)) shape = &s;
  }
  int pieces = 0;
  try {
    pieces = static_cast<int>(StrToInt(argv[3]));
  } catch (const ConversionError&) {
  }
  if (shape == nullptr || pieces <= 0 || (format != "tab" && format != "comma")) {
    std::fprintf(stderr, "corvant_bench: bad --write-mailing arguments\n");
    return 2;
  }
  AppState state("");
  LoadShippedState(state, kAllCategories[0]);
  auto records = GenerateMailing(state.tables, *shape, pieces, kSeed);
  WriteFileAtomic(argv[5], format == "tab" ? TabListText(records) : QuotedCommaListText(records));
  return 0;
}

}  // namespace
}  // namespace corvant::bench

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--write-mailing") == 0) {
    return corvant::bench::WriteMailing(argc, argv);
  }
  if (argc == 3 && std::strcmp(argv[1], "--write-results") == 0) {
    corvant::bench::WriteAllResults(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
