/*
 * Holds the eighteen postal tables and the lookups over them. A chart is a text list whose line p
 * holds a number for 3-digit prefix p; its absolute value is a line of the paired label list, and
 * a negative value marks a unique-city prefix. A kind number picks one chart and list pair from a
 * fixed table. Label text splits into up to three parts at "*" and "**" and joins back.
 * PrefixListText turns one label's chart lines back into the prefix runs a user edits.
 */
#include "tables/postal_tables.h"

#include <cstdlib>
#include <stdexcept>

#include "common/convert.h"
#include "common/file_io.h"

namespace corvant {

namespace {
// Indexed by the PostalTable value, so this order must match the enum's.
const char* const kFiles[kPostalTableCount] = {
    "tdchrt.dat",   "tdlist.dat",  "scfchrt.dat",  "scflist.dat",  "tdscchrt.dat",
    "tdsclist.dat", "adcchrt.dat", "adclist.dat",  "aadcchrt.dat", "aadclist.dat",
    "statchrt.dat", "statlist.dat", "statexcp.dat", "dbmcchrt.dat", "dbmclist.dat",
    "bmcalist.dat", "nbmcchrt.dat", "nbmclist.dat"};

// Entry k-1 is kind k. Kinds 6 and 9 share BmcChart with different lists; kind 8 has no chart, and
// its chart field only fills the slot.
const PostalListKindInfo kKinds[10] = {
    {1, true, PostalTable::ThreeDigitChart, PostalTable::ThreeDigitList,
     "Three-Digit Sacks and Unique Cities"},
    {2, true, PostalTable::ScfChart, PostalTable::ScfList, "SCF Sack Labels"},
    {3, true, PostalTable::SchemeChart, PostalTable::SchemeList, "Scheme Sack Labels"},
    {4, true, PostalTable::AdcChart, PostalTable::AdcList, "ADC Sack Labels"},
    {5, true, PostalTable::AadcChart, PostalTable::AadcList, "AADC Sack Labels"},
    {6, true, PostalTable::BmcChart, PostalTable::DbmcList, "Destination Bulk Mail Centers"},
    {7, true, PostalTable::StateChart, PostalTable::StateList, "Zip Codes Within Each State"},
    {8, false, PostalTable::StateExceptions, PostalTable::StateExceptions,
     "Exceptions to State Locations"},
    {9, true, PostalTable::BmcChart, PostalTable::BmcEntryList, "BMC/ASF Entry Labels"},
    {10, true, PostalTable::NonBmcChart, PostalTable::NonBmcEntryList,
     "Non-BMC/ASF Entry Labels"},
};
}  // namespace

const char* PostalTableFile(PostalTable table) { return kFiles[static_cast<int>(table)]; }

bool IsChart(PostalTable t) {
  switch (t) {
    case PostalTable::ThreeDigitChart:
    case PostalTable::ScfChart:
    case PostalTable::SchemeChart:
    case PostalTable::AdcChart:
    case PostalTable::AadcChart:
    case PostalTable::StateChart:
    case PostalTable::BmcChart:
    case PostalTable::NonBmcChart:
      return true;
    default:
      return false;
  }
}

const PostalListKindInfo& PostalListKind(int kind) {
  if (kind < 1 || kind > 10) throw std::out_of_range("PostalListKind");
  return kKinds[kind - 1];
}

LabelParts SplitLabelText(const std::string& text) {
  // Positions are 1-based as in the label rules; 0 means absent.
  auto pos = [&](const char* what) -> std::size_t {
    auto p = text.find(what);
    return p == std::string::npos ? 0 : p + 1;
  };
  // a is where the first "*" stands and b where the first "**" does. When the first star opens a
  // "**", a == b, so there is no single-star part and a is cleared.
  std::size_t a = pos("*");
  std::size_t b = pos("**");
  if (a == b) a = 0;
  LabelParts parts;
  // Example "X*Y**Z": a = 2 and b = 4, so part1 = "X", part2 = "Y" (4-2-1 = 1 character from index
  // 2) and part3 = "Z". "X**Z" gives no part2.
  if (a > 0) {
    parts.part1 = text.substr(0, a - 1);
  } else if (b > 0) {
    parts.part1 = text.substr(0, b - 1);
  } else {
    parts.part1 = text;
  }
  if (a > 0 && b == 0) {
    parts.part2 = text.substr(a);
  } else if (a > 0 && b > 0) {
    parts.part2 = b > a ? text.substr(a, b - a - 1) : std::string();
  }
  if (b > 0) parts.part3 = text.substr(b + 1);
  return parts;
}

// Empty parts lose their markers too, so "X*" splits with an empty part2 and joins back as "X".
std::string JoinLabelText(const LabelParts& parts) {
  std::string text = parts.part1;
  if (!parts.part2.empty()) text += "*" + parts.part2;
  if (!parts.part3.empty()) text += "**" + parts.part3;
  return text;
}

void PostalTables::Clear() {
  for (auto& t : tables_) t.Clear();
}

int PostalTables::ChartValue(const TextList& chart, int prefix) {
  return StrToInt(chart[prefix]);
}

bool PostalTables::AreaExists(int prefix) const {
  return ChartValue(PostalTable::ThreeDigitChart, prefix) != 0;
}

const std::string& PostalTables::AreaName(int prefix) const {
  return ThreeDigitList()[std::abs(ChartValue(PostalTable::ThreeDigitChart, prefix))];
}

std::string PostalTables::StateOfZip(int zip) const {
  const TextList& ex = StateExceptions();
  for (int i = 1; i < ex.Count(); ++i) {
    const std::string& line = ex[i];
    if (line.size() < 5) continue;
    long long z;
    try {
      z = StrToInt64(line.substr(0, 5));
    } catch (const ConversionError&) {
      continue;
    }
    // Characters 6 and 7 follow the "*" at index 5 in the zzzzz*ST form.
    if (z == zip) return line.size() > 6 ? line.substr(6, 2) : std::string();
  }
  // No exception matched. zip / 100 is the prefix (75201 gives 752), and its StateChart value
  // picks the StateList line.
  return StateList()[ChartValue(PostalTable::StateChart, zip / 100)];
}

void PostalTables::SaveTable(PostalTable t, const std::string& dataDir) const {
  Table(t).WriteFile(JoinPath(dataDir, PostalTableFile(t)));
}

PrefixTexts PrefixListText(const TextList& chart, int label, bool wantUnique) {
  PrefixTexts out;
  int runStart = -1, runEnd = -1;
  auto flush = [&] {
    if (runStart < 0) return;
    if (!out.prefixes.empty()) out.prefixes += ", ";
    out.prefixes += ZeroPad(runStart, 3);
    if (runEnd > runStart) {
      out.prefixes += '-';
      out.prefixes += ZeroPad(runEnd, 3);
    }
    runStart = runEnd = -1;
  };
  // Both signs count for the label. Values 4, 4, -4 at prefixes 1 to 3 and 4 at prefix 7 give
  // "001-003, 007", and unique "003" when wantUnique.
  for (int p = 1; p <= 999; ++p) {
    int v = PostalTables::ChartValue(chart, p);
    if (std::abs(v) != label) continue;
    if (runStart >= 0 && p == runEnd + 1) {
      runEnd = p;
    } else {
      flush();
      runStart = runEnd = p;
    }
    if (wantUnique && v < 0) {
      if (!out.unique.empty()) out.unique += ", ";
      out.unique += ZeroPad(p, 3);
    }
  }
  // The last run is still open after the loop.
  flush();
  return out;
}

}  // namespace corvant
