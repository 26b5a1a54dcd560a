/*
 * Checks the data folder's files for problems a user can fix, each reported as a file, a line or
 * the whole file, and a message. ReadDataFiles loads every known file, noting missing or
 * unreadable ones, and checks the stamp picture. CheckDataFiles hands the lists to a Checker,
 * which checks each file's presence, every postal chart and label list, and the settings files'
 * forms and ranges. CheckPostalTables runs only the postal checks on tables already loaded.
 * Problems come back in the order found: missing files, charts, label lists, settings, then the
 * stamp.
 */
#include "app/table_check.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "app/load_tables.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"
#include "tables/table_rules.h"

namespace corvant {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Whether the strict conversion takes the text, as the setting's reader will convert it.
template <typename Convert>
bool Converts(Convert convert, const std::string& text) {
  // Only ConversionError means a bad text; any other exception from convert passes through.
  try {
    convert(text);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

// Checker reads only through lists_. A file absent from the map is skipped by every check, so a
// missing file is reported once, not at each of its lines.
class Checker {
 public:
  // The lists by file name; a file that could not be read has none.
  explicit Checker(std::map<std::string, const TextList*> lists) : lists_(std::move(lists)) {}

  std::vector<TableProblem> Run(const DataFiles& files) {
    for (const auto& name : DataFileNames()) {
      auto bad = files.unreadable.find(name);
      // An unreadable file is reported with its read error; a file that is only absent gets the
      // missing message.
      if (bad != files.unreadable.end()) {
        Add(name, kWholeFile, bad->second);
      } else if (!files.lists.count(name)) {
        Add(name, kWholeFile, "the file is missing");
      }
    }
    RunTables();
    CheckSettings();
    if (!files.stampProblem.empty()) Add(kStampFile, kWholeFile, files.stampProblem);
    // problems_ is moved out, so one Checker gives one run.
    return std::move(problems_);
  }

  // The postal lists only: every chart line and every label line.
  std::vector<TableProblem> RunTablesOnly() {
    RunTables();
    return std::move(problems_);
  }

 private:
  void Add(const std::string& file, int line, std::string what) {
    problems_.push_back(TableProblem{file, line, std::move(what)});
  }

  const TextList* List(const std::string& file) const {
    auto it = lists_.find(file);
    return it == lists_.end() ? nullptr : it->second;
  }

  void RunTables() {
    // Charts are checked before label lists, so a chart's problems come first in the report.
    for (int t = 0; t < kPostalTableCount; ++t) {
      auto table = static_cast<PostalTable>(t);
      if (IsChart(table)) CheckChart(table);
    }
    for (int t = 0; t < kPostalTableCount; ++t) {
      auto table = static_cast<PostalTable>(t);
      if (!IsChart(table)) CheckLabels(table);
    }
  }

  // Every line of a label list has the form its readers take it in.
  void CheckLabels(PostalTable table) {
    const TextList* list = List(table);
    if (list == nullptr) return;
    // Index 0 is skipped; each line from 1 on must pass LabelFormProblem.
    for (int k = 1; k < list->Count(); ++k) {
      std::string problem = LabelFormProblem(table, (*list)[k]);
      if (!problem.empty()) Add(PostalTableFile(table), k, std::move(problem));
    }
  }
  const TextList* List(PostalTable table) const { return List(PostalTableFile(table)); }

  void CheckChart(PostalTable chart) {
    const TextList* lines = List(chart);
    if (lines == nullptr) return;
    const std::string file = PostalTableFile(chart);
    // A wrong count is reported, yet the lines that are there are still checked.
    if (lines->Count() != 1000) {
      Add(file, kWholeFile, "has " + IntToStr(lines->Count()) + " lines, not 1000");
    }
    const auto labelLists = ListsOfChart(chart);
    // Index 0 is skipped and at most 999 entries are read, so a longer file's extra lines are
    // never checked.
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
        // A label must be below Count() to be an index, so label 12 needs at least 13 entries.
        if (label >= list->Count()) {
          Add(file, p, "label " + IntToStr(label) + " has no line in " + listFile);
        } else if ((*list)[static_cast<int>(label)].empty()) {
          Add(file, p, "label " + IntToStr(label) + " is empty in " + listFile);
        }
      }
    }
  }

  enum class Form { Choice, Integer, Decimal, Text };
  struct Rule {
    int line;
    Form form;
    // choices is used only by Form::Choice.
    std::vector<std::string> choices = {};
  };

  // Checks the given lines of one settings file.
  void CheckSettingsFile(const char* file, const std::vector<Rule>& rules) {
    const TextList* list = List(file);
    if (list == nullptr) return;
    for (const Rule& rule : rules) {
      // A line beyond the end is reported as missing, and the file's other rules still run.
      if (rule.line >= list->Count()) {
        Add(file, rule.line, "the line is missing");
        continue;
      }
      const std::string& text = (*list)[rule.line];
      switch (rule.form) {
        case Form::Choice: {
          bool found = false;
          std::string allowed;
          // Every choice is added to the allowed text, so the message lists all of them in order,
          // e.g. "0", "1", "2".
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
    // The range checks run after the form checks and reread the list; they skip lines the form
    // check has already rejected.
    CheckMailTypeRanges();
    CheckTrayThreshold();
    // A mailer with no entry button chosen is stored as "-1" and read as a local station.
    CheckSettingsFile(kMailerFile, {{mailer::kCity, Form::Text},
                                    {mailer::kState, Form::Text},
                                    {mailer::kZip, Form::Integer},
                                    {mailer::kSend, Form::Choice, {"-1", "0", "1", "2"}}});
    // The length check needs the zip line to exist and be an integer, so a bad zip is reported
    // once.
    if (const TextList* m = List(kMailerFile); m && m->Count() > mailer::kZip) {
      const std::string& zip = (*m)[mailer::kZip];
      // A zip that is no number is reported as such already.
      if (zip.size() > 5 && Converts(StrToInt, zip)) {
        Add(kMailerFile, mailer::kZip, Quoted(zip) + " is longer than a zip");
      }
    }
    // Check boxes are stored as "t" or "f".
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
    // Every line from kTrayLeft through kSackRight gets the font size range.
    for (int line = fonts::kTrayLeft; line <= fonts::kSackRight; ++line) {
      CheckRange(kFontsFile, line, kMinFontSize, kMaxFontSize);
    }
    const TextList* rates = List(kRatesFile);
    if (rates == nullptr) return;
    // Each rate line from 1 to kRateCount must be a decimal; a short file reports each missing
    // line separately.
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
    // The text has just passed the test, so this conversion does not throw.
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
    // The tray maximum is range-checked only for letters, whose size line is "0".
    if ((*m)[mailtype::kLtrFlt] == "0") {
      CheckRange(kMailTypeFile, mailtype::kTrayMax, 1, kMaxTrayPieces);
    }
    if (m->Count() > mailtype::kPcWt && (*m)[mailtype::kWtMin] == "1" &&
        Converts(StrToFloat, (*m)[mailtype::kPcWt])) {
      const double w = StrToFloat((*m)[mailtype::kPcWt]);
      // Written as a negation so that a NaN weight is reported too.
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
      // For a tray maximum of 100, 0.75 times 100 is 75, so the threshold must be 76.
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

  std::map<std::string, const TextList*> lists_;
  std::vector<TableProblem> problems_;
};

}  // namespace

std::string BitmapProblem(const std::string& bytes) {
  // rfind at position 0 tests only for a leading "BM"; shorter input fails here before any size
  // check.
  if (bytes.rfind("BM", 0) != 0) return "is not a BMP picture";
  // The header's own sizes: the whole file and where the pixels start.
  auto word = [&](std::size_t at) {
    std::uint32_t v = 0;
    // Assembles four bytes low byte first: the bytes 10 02 00 00 (hex) give 0x0210, which is 528.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  // At least 54 bytes are required before word reads offsets 2 to 13.
  if (bytes.size() < 54) return "is cut short: " + IntToStr(bytes.size()) + " bytes";
  const std::uint32_t size = word(2), pixels = word(10);
  // The file must be at least as long as its stated size and longer than the pixel offset.
  if (size > bytes.size() || pixels >= bytes.size()) {
    return "is cut short: " + IntToStr(bytes.size()) + " of its " + IntToStr(size) + " bytes";
  }
  return "";
}

std::string ProblemText(const TableProblem& problem) {
  // kWholeFile gives "file: what"; a line gives "file:line: what".
  if (problem.line == kWholeFile) return problem.file + ": " + problem.what;
  return problem.file + ":" + IntToStr(problem.line) + ": " + problem.what;
}

DataFiles ReadDataFiles(const std::string& dataDir) {
  DataFiles files;
  for (const auto& name : DataFileNames()) {
    const std::string path = JoinPath(dataDir, name);
    // A path that is neither a file nor a directory is left out, and Run later reports it missing.
    // A directory is not skipped: it goes to the reader like a file.
    if (!FileExists(path) && !DirectoryExists(path)) continue;  // missing
    try {
      files.lists[name] = TextList::ReadFile(path);
    } catch (const FileError& e) {
      files.unreadable[name] = std::string("the file cannot be read: ") + e.what();
    }
  }
  const std::string stamp = JoinPath(dataDir, kStampFile);
  // The stamp is read as raw bytes, not as a list, so it is checked on its own and never enters
  // lists.
  if (!FileExists(stamp)) {
    files.stampProblem = "the file is missing";
  } else {
    try {
      files.stampProblem = BitmapProblem(ReadWholeFile(stamp));
    } catch (const FileError& e) {
      files.stampProblem = std::string("the file cannot be read: ") + e.what();
    }
  }
  return files;
}

std::vector<TableProblem> CheckDataFiles(const DataFiles& files) {
  std::map<std::string, const TextList*> lists;
  // The map points into files.lists, so files must stay alive while the Checker runs.
  for (const auto& [name, list] : files.lists) lists[name] = &list;
  return Checker(std::move(lists)).Run(files);
}

std::vector<TableProblem> CheckPostalTables(const PostalTables& tables,
                                            const std::vector<bool>& loaded) {
  std::map<std::string, const TextList*> lists;
  for (int t = 0; t < kPostalTableCount; ++t) {
    // An empty loaded vector means every table is checked; otherwise only the entries marked true
    // are checked.
    if (loaded.empty() || loaded[static_cast<std::size_t>(t)]) {
      lists[PostalTableFile(static_cast<PostalTable>(t))] =
          &tables.Table(static_cast<PostalTable>(t));
    }
  }
  return Checker(std::move(lists)).RunTablesOnly();
}

std::vector<TableProblem> CheckDataDirectory(const std::string& dataDir) {
  return CheckDataFiles(ReadDataFiles(dataDir));
}

}  // namespace corvant
