#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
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

// The directory the fixtures' files and the measured runs' output files live in.
const std::string& BenchDir();

// Registers one benchmark per shape and size as "NAME/shape/pieces", and one per shape, size
// and mail category as "NAME/shape/pieces/category". Each reports pieces per second.
using MailingBench = std::function<void(benchmark::State&, MailingShape, int)>;
using CategoryBench =
    std::function<void(benchmark::State&, MailingShape, int, const MailCategory&)>;
void RegisterPerMailing(const std::string& name, MailingBench fn);
void RegisterPerCategory(const std::string& name, CategoryBench fn);

}  // namespace corvant::bench
