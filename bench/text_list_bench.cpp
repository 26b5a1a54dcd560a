// The bottom layer of list reading: splitting a whole list file into lines.
#include <benchmark/benchmark.h>

#include "common/text_list.h"
#include "fixtures.h"

namespace corvant::bench {
namespace {

// Registers two benchmarks per mailing shape and size during static initialization. The returned 0
// is unused; it only makes the registration run.
const int registered = [] {
  RegisterPerMailing("TextListFromText/tab",
                     [](benchmark::State& state, MailingShape shape, int pieces) {
                       // The fixture text is fetched once, outside the loop, so only the split
                       // into lines is timed. DoNotOptimize keeps the result from being discarded.
                       const std::string& text = Mailing(shape, pieces).tabText;
                       for (auto _ : state) benchmark::DoNotOptimize(TextList::FromText(text));
                     });
  RegisterPerMailing("TextListReadFile/comma",
                     [](benchmark::State& state, MailingShape shape, int pieces) {
                       const std::string& path = Mailing(shape, pieces).commaPath;
                       // Each iteration reads the comma file from disk, so file reading is part of
                       // the timing here.
                       for (auto _ : state) benchmark::DoNotOptimize(TextList::ReadFile(path));
                     });
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
