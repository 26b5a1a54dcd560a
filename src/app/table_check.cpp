#include "app/table_check.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "app/load_tables.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

namespace {

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Whether the strict conversion takes the text, as the setting's reader will convert it.
template <typename Convert>
bool Converts(Convert convert, const std::string& text) {
  try {
    convert(text);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

class Checker {
 public:
  explicit Checker(const DataFiles& files) : files_(files) {}

  std::vector<TableProblem> Run() {
    for (const auto& name : DataFileNames()) {
      auto bad = files_.unreadable.find(name);
      if (bad != files_.unreadable.end()) {
        Add(name, kWholeFile, bad->second);
      } else if (!files_.lists.count(name)) {
        Add(name, kWholeFile, "the file is missing");
      }
    }
    for (int t = 0; t < kPostalTableCount; ++t) {
      auto table = static_cast<PostalTable>(t);
      if (IsChart(table)) CheckChart(table);
    }
    CheckSchemeLabels();
    CheckAreaLabels(PostalTable::AdcList);
    CheckAreaLabels(PostalTable::AadcList);
    CheckFacilityNames();
    CheckStateExceptions();
    CheckSettings();
    if (!files_.stampProblem.empty()) Add(kStampFile, kWholeFile, files_.stampProblem);
    return std::move(problems_);
  }

 private:
  void Add(const std::string& file, int line, std::string what) {
    problems_.push_back(TableProblem{file, line, std::move(what)});
  }

  const TextList* List(const std::string& file) const {
    auto it = files_.lists.find(file);
    return it == files_.lists.end() ? nullptr : &it->second;
  }
  const TextList* List(PostalTable table) const { return List(PostalTableFile(table)); }

  // The label lists that a chart's numbers index.
  static std::vector<PostalTable> ListsOf(PostalTable chart) {
    switch (chart) {
      case PostalTable::ThreeDigitChart:
        return {PostalTable::ThreeDigitList};
      case PostalTable::ScfChart:
        return {PostalTable::ScfList};
      case PostalTable::SchemeChart:
        return {PostalTable::SchemeList};
      case PostalTable::AdcChart:
        return {PostalTable::AdcList};
      case PostalTable::AadcChart:
        return {PostalTable::AadcList};
      case PostalTable::StateChart:
        return {PostalTable::StateList};
      case PostalTable::BmcChart:
        return {PostalTable::DbmcList, PostalTable::BmcEntryList};
      case PostalTable::NonBmcChart:
        return {PostalTable::NonBmcEntryList};
      default:
        return {};
    }
  }

  void CheckChart(PostalTable chart) {
    const TextList* lines = List(chart);
    if (lines == nullptr) return;
    const std::string file = PostalTableFile(chart);
    if (lines->Count() != 1000) {
      Add(file, kWholeFile, "has " + IntToStr(lines->Count()) + " lines, not 1000");
    }
    const auto labelLists = ListsOf(chart);
    for (int p = 1; p < lines->Count() && p <= 999; ++p) {
      const std::string& text = (*lines)[p];
      long long value;
      try {
        value = StrToInt64(text);
      } catch (const ConversionError&) {
        Add(file, p, Quoted(text) + " is not an integer");
        continue;
      }
      // Label numbers are 16-bit signed numbers in the program's lists.
      if (value < std::numeric_limits<std::int16_t>::min() ||
          value > std::numeric_limits<std::int16_t>::max()) {
        Add(file, p, Quoted(text) + " is out of the range of label numbers");
        continue;
      }
      const long long label = value < 0 ? -value : value;
      if (label == 0) continue;
      for (PostalTable listTable : labelLists) {
        const TextList* list = List(listTable);
        if (list == nullptr) continue;
        const std::string listFile = PostalTableFile(listTable);
        if (label >= list->Count()) {
          Add(file, p, "label " + IntToStr(label) + " has no line in " + listFile);
        } else if ((*list)[static_cast<int>(label)].empty()) {
          Add(file, p, "label " + IntToStr(label) + " is empty in " + listFile);
        }
      }
    }
  }

  // The presort keys a scheme by the three characters just before "**".
  void CheckSchemeLabels() {
    const TextList* list = List(PostalTable::SchemeList);
    if (list == nullptr) return;
    for (int k = 1; k < list->Count(); ++k) {
      const std::string& text = (*list)[k];
      if (text.empty()) continue;  // an unused label is left empty
      auto stars = text.find("**");
      if (stars == std::string::npos || stars < 3 || !IsDigits(text.substr(stars - 3, 3))) {
        Add(PostalTableFile(PostalTable::SchemeList), k,
            Quoted(text) + " has no 3-digit scheme code before \"**\"");
      }
    }
  }

  // The code of an ADC or AADC is read as the three characters after the last blank of the line.
  void CheckAreaLabels(PostalTable table) {
    const TextList* list = List(table);
    if (list == nullptr) return;
    const std::string file = PostalTableFile(table);
    for (int k = 1; k < list->Count(); ++k) {
      const std::string& text = (*list)[k];
      if (text.empty()) continue;
      const auto star = text.find('*');
      const std::string part1 = text.substr(0, star);
      const std::size_t n = part1.size();
      if (n < 4 || part1[n - 4] != ' ' || !IsDigits(part1.substr(n - 3))) {
        Add(file, k, Quoted(text) + " does not end in a blank and a 3-digit code before any \"*\"");
      } else if (star != std::string::npos && text.find(' ', star) != std::string::npos) {
        Add(file, k, Quoted(text) + " has a blank after the \"*\", which hides its code");
      }
    }
  }

  void CheckFacilityNames() {
    const TextList* list = List(PostalTable::DbmcList);
    if (list == nullptr) return;
    for (int k = 1; k < list->Count(); ++k) {
      const std::string& text = (*list)[k];
      if (text.empty()) continue;
      if (text.rfind("BMC ", 0) != 0 && text.rfind("ASF ", 0) != 0) {
        Add(PostalTableFile(PostalTable::DbmcList), k,
            Quoted(text) + " does not start with \"BMC \" or \"ASF \"");
      }
    }
  }

  // The zip lookup reads characters 1 to 5 as a number and 7 and 8 as the state.
  void CheckStateExceptions() {
    const TextList* list = List(PostalTable::StateExceptions);
    if (list == nullptr) return;
    for (int k = 1; k < list->Count(); ++k) {
      const std::string& text = (*list)[k];
      const bool ok = text.size() == 8 && IsDigits(text.substr(0, 5)) && text[5] == '*' &&
                      text[6] >= 'A' && text[6] <= 'Z' && text[7] >= 'A' && text[7] <= 'Z';
      if (!ok) {
        Add(PostalTableFile(PostalTable::StateExceptions), k,
            Quoted(text) + " is not a zip, \"*\" and a state (zzzzz*ST)");
      }
    }
  }

  enum class Form { Choice, Integer, Decimal, Text };
  struct Rule {
    int line;
    Form form;
    std::vector<std::string> choices = {};
  };

  // Checks the given lines of one settings file.
  void CheckSettingsFile(const char* file, const std::vector<Rule>& rules) {
    const TextList* list = List(file);
    if (list == nullptr) return;
    for (const Rule& rule : rules) {
      if (rule.line >= list->Count()) {
        Add(file, rule.line, "the line is missing");
        continue;
      }
      const std::string& text = (*list)[rule.line];
      switch (rule.form) {
        case Form::Choice: {
          bool found = false;
          std::string allowed;
          for (const std::string& c : rule.choices) {
            found = found || text == c;
            allowed += allowed.empty() ? Quoted(c) : ", " + Quoted(c);
          }
          if (!found) Add(file, rule.line, Quoted(text) + " is not one of " + allowed);
          break;
        }
        case Form::Integer:
          if (!Converts(StrToInt, text)) {
            Add(file, rule.line, Quoted(text) + " is not an integer");
          }
          break;
        case Form::Decimal:
          if (!Converts(StrToFloat, text)) {
            Add(file, rule.line, Quoted(text) + " is not a decimal number");
          }
          break;
        case Form::Text:
          if (text.empty()) Add(file, rule.line, "the line is empty");
          break;
      }
    }
  }

  void CheckSettings() {
    using namespace mailtype;
    CheckSettingsFile(kMailTypeFile, {{kMailType, Form::Choice, {"0", "1", "2"}},
                                      {kRegNon, Form::Choice, {"0", "1"}},
                                      {kLtrFlt, Form::Choice, {"0", "1"}},
                                      {kWtMin, Form::Choice, {"0", "1"}},
                                      {kPcWt, Form::Decimal},
                                      {kFullTrayThreshold, Form::Integer},
                                      {kTrayMax, Form::Integer}});
    CheckMailTypeRanges();
    CheckTrayThreshold();
    // A mailer with no entry button chosen is stored as "-1" and read as a local station.
    CheckSettingsFile(kMailerFile, {{mailer::kCity, Form::Text},
                                    {mailer::kState, Form::Text},
                                    {mailer::kZip, Form::Integer},
                                    {mailer::kSend, Form::Choice, {"-1", "0", "1", "2"}}});
    if (const TextList* m = List(kMailerFile); m && m->Count() > mailer::kZip) {
      const std::string& zip = (*m)[mailer::kZip];
      // A zip that is no number is reported as such already.
      if (zip.size() > 5 && Converts(StrToInt, zip)) {
        Add(kMailerFile, mailer::kZip, Quoted(zip) + " is longer than a zip");
      }
    }
    const std::vector<std::string> checkBox = {"t", "f"};
    CheckSettingsFile(kPrefsFile, {{prefs::kSkipState, Form::Choice, checkBox},
                                   {prefs::kSkipCity, Form::Choice, checkBox},
                                   {prefs::kReport, Form::Choice, checkBox},
                                   {prefs::kOutput, Form::Choice, checkBox},
                                   {prefs::kStandard, Form::Choice, checkBox},
                                   {prefs::kOutFormat, Form::Choice, {"0", "1"}}});
    CheckSettingsFile(kFontsFile, {{fonts::kFontName, Form::Text},
                                   {fonts::kTrayLeft, Form::Integer},
                                   {fonts::kTrayRight, Form::Integer},
                                   {fonts::kTrayBottom, Form::Integer},
                                   {fonts::kSackLeft, Form::Integer},
                                   {fonts::kSackRight, Form::Integer}});
    for (int line = fonts::kTrayLeft; line <= fonts::kSackRight; ++line) {
      CheckRange(kFontsFile, line, kMinFontSize, kMaxFontSize);
    }
    const TextList* rates = List(kRatesFile);
    if (rates == nullptr) return;
    for (int line = 1; line <= kRateCount; ++line) {
      CheckSettingsFile(kRatesFile, {{line, Form::Decimal}});
    }
  }

  // An integer line outside the range its reader accepts (a line that is no integer is reported
  // as such already).
  void CheckRange(const char* file, int line, long long min, long long max) {
    const TextList* list = List(file);
    if (list == nullptr || line >= list->Count()) return;
    const std::string& text = (*list)[line];
    if (!Converts(StrToInt, text)) return;
    const long long value = StrToInt(text);
    if (value < min || value > max) {
      Add(file, line, Quoted(text) + " is outside " + IntToStr(min) + " to " + IntToStr(max));
    }
  }

  // The piece weight when it is given and, for letters, the tray maximum (the threshold follows
  // from it and is checked against it below).
  void CheckMailTypeRanges() {
    const TextList* m = List(kMailTypeFile);
    if (m == nullptr || m->Count() <= mailtype::kTrayMax) return;
    if ((*m)[mailtype::kLtrFlt] == "0") {
      CheckRange(kMailTypeFile, mailtype::kTrayMax, 1, kMaxTrayPieces);
    }
    if (m->Count() > mailtype::kPcWt && (*m)[mailtype::kWtMin] == "1" &&
        Converts(StrToFloat, (*m)[mailtype::kPcWt])) {
      const double w = StrToFloat((*m)[mailtype::kPcWt]);
      if (!(w > 0 && w <= kMaxPieceWeight)) {
        Add(kMailTypeFile, mailtype::kPcWt,
            "piece weight " + Quoted((*m)[mailtype::kPcWt]) + " is not above 0 and at most 16");
      }
    }
  }

  // For letters the full-tray threshold follows the tray maximum; a hand-edited file can break
  // that and the trays would split at the wrong count.
  void CheckTrayThreshold() {
    const TextList* m = List(kMailTypeFile);
    if (m == nullptr || m->Count() <= mailtype::kTrayMax || (*m)[mailtype::kLtrFlt] != "0") return;
    try {
      const long long threshold = StrToInt((*m)[mailtype::kFullTrayThreshold]);
      const long long max = StrToInt((*m)[mailtype::kTrayMax]);
      const long long expected = Round(0.75 * static_cast<double>(max)) + 1;
      // A maximum out of its range is reported as such.
      if (max >= 1 && max <= kMaxTrayPieces && threshold != expected) {
        Add(kMailTypeFile, mailtype::kFullTrayThreshold,
            "full-tray threshold " + IntToStr(threshold) + " should be " + IntToStr(expected) +
                " for a tray maximum of " + IntToStr(max));
      }
    } catch (const ConversionError&) {
      // Already reported as a line of the wrong form.
    }
  }

  const DataFiles& files_;
  std::vector<TableProblem> problems_;
};

}  // namespace

std::string ProblemText(const TableProblem& problem) {
  if (problem.line == kWholeFile) return problem.file + ": " + problem.what;
  return problem.file + ":" + IntToStr(problem.line) + ": " + problem.what;
}

DataFiles ReadDataFiles(const std::string& dataDir) {
  DataFiles files;
  for (const auto& name : DataFileNames()) {
    const std::string path = JoinPath(dataDir, name);
    if (!FileExists(path) && !DirectoryExists(path)) continue;  // missing
    try {
      files.lists[name] = TextList::ReadFile(path);
    } catch (const FileError& e) {
      files.unreadable[name] = std::string("the file cannot be read: ") + e.what();
    }
  }
  const std::string stamp = JoinPath(dataDir, kStampFile);
  if (!FileExists(stamp)) {
    files.stampProblem = "the file is missing";
  } else {
    try {
      if (ReadWholeFile(stamp).rfind("BM", 0) != 0) files.stampProblem = "is not a BMP picture";
    } catch (const FileError& e) {
      files.stampProblem = std::string("the file cannot be read: ") + e.what();
    }
  }
  return files;
}

std::vector<TableProblem> CheckDataFiles(const DataFiles& files) { return Checker(files).Run(); }

std::vector<TableProblem> CheckDataDirectory(const std::string& dataDir) {
  return CheckDataFiles(ReadDataFiles(dataDir));
}

}  // namespace corvant
