#pragma once

#include <array>
#include <string>

#include "common/text_list.h"

namespace corvant {

// The eighteen postal lists, in their loading order.
enum class PostalTable {
  ThreeDigitChart, ThreeDigitList, ScfChart, ScfList, SchemeChart, SchemeList, AdcChart,
  AdcList, AadcChart, AadcList, StateChart, StateList, StateExceptions, BmcChart, DbmcList,
  BmcEntryList, NonBmcChart, NonBmcEntryList
};
inline constexpr int kPostalTableCount = 18;

// File name of a postal list in the data directory.
const char* PostalTableFile(PostalTable table);
// True for the eight charts (1000 lines indexed by 3-digit prefix).
bool IsChart(PostalTable table);

// The ten chart and label-list pairs of the editor and the printout, numbered 1 to 10.
struct PostalListKindInfo {
  int kind;
  bool hasChart;
  PostalTable chart;  // meaningless when !hasChart
  PostalTable list;
  const char* title;
};
const PostalListKindInfo& PostalListKind(int kind);  // kind 1..10

struct LabelParts {
  std::string part1, part2, part3;
  bool operator==(const LabelParts&) const = default;
};
LabelParts SplitLabelText(const std::string& text);
std::string JoinLabelText(const LabelParts& parts);

struct PrefixTexts {
  std::string prefixes;  // runs like "001-003, 007, 009-010"
  std::string unique;    // the prefixes with a negative chart value, one by one
};

class PostalTables {
 public:
  TextList& Table(PostalTable t) { return tables_[static_cast<std::size_t>(t)]; }
  const TextList& Table(PostalTable t) const { return tables_[static_cast<std::size_t>(t)]; }

  TextList& ThreeDigitChart() { return Table(PostalTable::ThreeDigitChart); }
  const TextList& ThreeDigitChart() const { return Table(PostalTable::ThreeDigitChart); }
  const TextList& ThreeDigitList() const { return Table(PostalTable::ThreeDigitList); }
  const TextList& ScfChart() const { return Table(PostalTable::ScfChart); }
  const TextList& ScfList() const { return Table(PostalTable::ScfList); }
  const TextList& SchemeChart() const { return Table(PostalTable::SchemeChart); }
  const TextList& SchemeList() const { return Table(PostalTable::SchemeList); }
  const TextList& AdcChart() const { return Table(PostalTable::AdcChart); }
  const TextList& AdcList() const { return Table(PostalTable::AdcList); }
  const TextList& AadcChart() const { return Table(PostalTable::AadcChart); }
  const TextList& AadcList() const { return Table(PostalTable::AadcList); }
  const TextList& StateChart() const { return Table(PostalTable::StateChart); }
  const TextList& StateList() const { return Table(PostalTable::StateList); }
  const TextList& StateExceptions() const { return Table(PostalTable::StateExceptions); }
  const TextList& BmcChart() const { return Table(PostalTable::BmcChart); }
  const TextList& DbmcList() const { return Table(PostalTable::DbmcList); }
  const TextList& BmcEntryList() const { return Table(PostalTable::BmcEntryList); }
  const TextList& NonBmcChart() const { return Table(PostalTable::NonBmcChart); }
  const TextList& NonBmcEntryList() const { return Table(PostalTable::NonBmcEntryList); }

  void Clear();

  // Lookups. prefix is 1..999; a missing line or a non-number throws (std::out_of_range or
  // ConversionError), ending the command in progress with a message.
  static int ChartValue(const TextList& chart, int prefix);
  int ChartValue(PostalTable chart, int prefix) const { return ChartValue(Table(chart), prefix); }
  bool AreaExists(int prefix) const;
  // Line abs(v) of ThreeDigitList for the prefix.
  const std::string& AreaName(int prefix) const;
  // State of a 5-digit zip: a StateExceptions line naming the zip wins over StateChart.
  std::string StateOfZip(int zip) const;
  // Line k of a label list (k >= 0); throws std::out_of_range when there is none.
  static const std::string& LabelText(const TextList& list, int k) { return list[k]; }

  // Writes one table to dataDir through the atomic write.
  void SaveTable(PostalTable t, const std::string& dataDir) const;

 private:
  std::array<TextList, kPostalTableCount> tables_;
};

PrefixTexts PrefixListText(const TextList& chart, int label, bool wantUnique);

}  // namespace corvant
