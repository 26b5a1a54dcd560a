/*
 * Loads a mailing list file into the piece store. LoadMailingList asks for a file and detects its
 * format from the first line. It checks that the first two lines have the same field count, counts
 * the records, then proposes the field numbers and has the user confirm them. ReadListRecords then
 * splits each line, takes out the zip, city and state, and hands them to PieceValidator. Any path
 * that adds nothing restores the store from a StoreSnapshot and lowers currentListNumber by one.
 */
#include "input/list_reader.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "input/field_identification.h"
#include "input/list_file.h"
#include "input/zip_validation.h"

namespace corvant {

namespace {

constexpr char kTab = '\t';

// Besides the plain double quote, the bytes 0xD2 and 0xD3 also count as quotes.
bool IsQuote(char c) {
  return c == '"' || c == static_cast<char>(0xD2) || c == static_cast<char>(0xD3);
}

// Merge and merge index files are split the same way as comma-delimited ones.
bool IsCommaFormat(std::string_view format) {
  return format == kCommaDelimited || format == kMerge || format == kMergeIndex;
}

void DropTrailingBlanks(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

// The city and state of a combined field such as "AUSTIN, TX".
void SplitCityState(const std::string& field, std::string& city, std::string& state) {
  // A field shorter than six characters is taken whole, upper-cased, as both the city and the
  // state.
  if (field.size() < 6) {
    city = field;
    UpperCaseInPlace(city);
    state = city;
    return;
  }
  std::string_view f = field;
  while (f.size() > 6 && f.back() == ' ') f.remove_suffix(1);
  state.assign(f.substr(f.size() - 2));
  UpperCaseInPlace(state);
  city.assign(f.substr(0, f.size() - 3));
  UpperCaseInPlace(city);
  // Blanks and commas are stripped from the end of the city, and a semicolon only while the city
  // is longer than three characters.
  while (!city.empty() &&
         (city.back() == ' ' || city.back() == ',' || (city.back() == ';' && city.size() > 3))) {
    city.pop_back();
  }
}

// Puts the store back as it was before a list that could not be added.
class StoreSnapshot {
 public:
  // Only the vector sizes are kept, so Restore removes what was added after the snapshot by
  // cutting the vectors back; the counters and list ends are copied whole.
  explicit StoreSnapshot(const PieceStore& p)
      : zips_(p.zips.size()),
        cityStates_(p.cityStates.size()),
        read_(p.piecesRead),
        rejected_(p.piecesRejected),
        listEnds_(p.listEnds) {}
  void Restore(PieceStore& p) const {
    p.zips.resize(zips_);
    p.cityStates.resize(cityStates_);
    p.piecesRead = read_;
    p.piecesRejected = rejected_;
    p.listEnds = listEnds_;
  }

 private:
  std::size_t zips_, cityStates_;
  int read_, rejected_;
  std::array<int, kMaxLists + 1> listEnds_;
};

// Format name in the read message when the file could not even be opened to learn its format.
constexpr std::string_view kUnknownFormat = "Ascii";

}  // namespace

std::string CouldNotReadMessage(const std::string& fileName, std::string_view format) {
  // A path ending in "/" has no file name: the message names the path as given.
  const std::string name = FileNameOf(fileName);
  // For "lists/list.txt" the message names list.txt; for "lists/" it names the whole path.
  return "Corvant could not read " + (name.empty() ? fileName : name) + " as an " +
         std::string(format) + " file.";
}

// A tab anywhere makes the line tab-delimited, even after a comma. Otherwise a comma or quote
// makes it comma-delimited, or a merge file when the lowercase text "zip" appears. A line of only
// digits, dashes and blanks is a zip-only list, read as tab-delimited. An empty line or anything
// else gives an empty format.
std::string ListFormatOfLine(std::string_view line) {
  bool comma = false;
  for (char c : line) {
    if (c == kTab) return std::string(kTabDelimited);
    if (c == ',' || IsQuote(c)) comma = true;
  }
  if (comma) {
    return std::string(line.find("zip") != std::string_view::npos ? kMerge : kCommaDelimited);
  }
  if (line.empty()) return {};
  for (char c : line) {
    if (!(c >= '0' && c <= '9') && c != '-' && c != ' ') return {};
  }
  // A list of nothing but zip codes.
  return std::string(kTabDelimited);
}

// An empty file gives an empty format, just like an unrecognized first line; a file that cannot be
// read throws FileError.
std::string DetectListFormat(const std::string& fileName) {
  std::vector<std::string> first = ReadFirstLines(fileName, 1);
  return first.empty() ? std::string() : ListFormatOfLine(first[0]);
}

// Each quote toggles the quoted state, and commas inside quotes do not count, so a,"b,c",d has
// three fields. Tab counting ignores quotes.
int LineFieldCount(std::string_view format, std::string_view line) {
  int count = 1;
  if (format == kTabDelimited) {
    for (char c : line) count += c == kTab;
    return count;
  }
  bool outside = true;
  for (char c : line) {
    if (IsQuote(c)) {
      outside = !outside;
    } else if (c == ',' && outside) {
      ++count;
    }
  }
  return count;
}

int CountListFields(Ui& ui, const std::string& fileName, std::string_view format) {
  // A header with five fields followed by a record with four is refused: the message is shown and
  // 0 is returned.
  std::vector<std::string> lines = ReadFirstLines(fileName, 2);
  lines.resize(2);  // a missing second line reads as empty
  const int first = LineFieldCount(format, lines[0]);
  const int second = LineFieldCount(format, lines[1]);
  if (first != second) {
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Error, kCannotReadKind, MsgButtons::Cancel);
    return 0;
  }
  return second;
}

void SplitListLine(std::string_view format, int maxIndex, std::string_view line,
                   std::vector<std::string>& fields) {
  // Fields 0 to maxIndex are filled, and fields beyond the end of the line stay empty. The vector
  // only grows, and every entry is cleared, including ones past maxIndex left from an earlier
  // call.
  if (maxIndex < 0) maxIndex = -1;
  if (fields.size() < static_cast<std::size_t>(maxIndex + 1)) fields.resize(maxIndex + 1);
  for (std::string& f : fields) f.clear();

  const std::size_t n = line.size();
  std::size_t p = 0;  // characters are numbered from 1; p is the last one looked at
  if (format == kTabDelimited) {
    // For "a\tb", field 0 is "a" and p becomes 2. Field 1 is "b" and p becomes 3, which is n + 1,
    // so the loop stops.
    for (int i = 0; i <= maxIndex && p <= n; ++i) {
      const std::size_t tab = line.find(kTab, p);
      const std::size_t stop = tab == std::string_view::npos ? n : tab;
      fields[i].assign(line.substr(p, stop - p));
      p = stop + 1;  // on the tab, counted from 1
    }
    return;
  }
  if (!IsCommaFormat(format)) return;
  // Each field starts with p moved onto its first character, counted from 1. A comma there means
  // an empty field, and p past the end leaves the remaining fields empty.
  for (int i = 0; i <= maxIndex && p <= n; ++i) {
    ++p;
    if (p > n || line[p - 1] == ',') continue;  // an empty field
    // A quoted field runs to the next quote of any of the three kinds, and the quotes themselves
    // are left out.
    if (IsQuote(line[p - 1])) {
      std::size_t close = p;  // index of the character after the opening quote
      while (close < n && !IsQuote(line[close])) ++close;
      fields[i].assign(line.substr(p, close - p));
      // One past the closing quote: the character after it is skipped unseen.
      p = close + 2;
    } else {
      // An unquoted field runs from its first character to the next comma or the end of the line,
      // blanks included: "12 ,x" gives "12 " and "x".
      const std::size_t comma = line.find(',', p);
      const std::size_t stop = comma == std::string_view::npos ? n : comma;
      fields[i].assign(line.substr(p - 1, stop - (p - 1)));
      p = stop + 1;  // on the comma, counted from 1
    }
  }
}

void ReadListRecords(ListInput& in, const std::string& fileName, std::string_view format,
                     int recordCount, const ListFields& f) {
  PieceStore& pieces = in.pieces;
  const int list = pieces.currentListNumber;
  // List numbers run from 1 to kMaxLists because they index listEnds.
  if (list < 1 || list > kMaxLists) {
    throw std::out_of_range("list number " + std::to_string(list) + " is not 1 to 50");
  }

  in.ui.SetBusyCursor(true);
  ShowDocumentJob(in.ui, "Reading", LowerCase(FileNameOf(fileName)));
  ProgressPacer pacer(in.ui, recordCount);
  pacer.Start();

  // maxIndex is the highest field that any of the four numbers names, so SplitListLine fills just
  // enough fields; entries of -1 do not raise it.
  const int maxIndex =
      std::max(std::max(f.zipField, f.stateField), std::max(f.cityField, f.cityStateField));
  const bool rejectState = SettingChecked(in.settings.prefs, prefs::kSkipState);
  const bool rejectCity = SettingChecked(in.settings.prefs, prefs::kSkipCity);
  const bool hasCity = f.cityField >= 0, hasState = f.stateField >= 0,
             hasCityState = f.cityStateField >= 0;

  ListFileReader reader(fileName);
  // The first line of a merge file is the header, not a record.
  if (format == kMerge) reader.SkipLine();
  PieceValidator validator(in.tables, pieces);
  pieces.zips.reserve(pieces.zips.size() + static_cast<std::size_t>(recordCount));
  pieces.cityStates.reserve(pieces.cityStates.size() + static_cast<std::size_t>(recordCount));

  std::string line, city, state;
  std::vector<std::string> fields;
  static const std::string kEmpty;
  for (int r = 1; r <= recordCount; ++r) {
    pacer.Advance(r);
    reader.ReadLine(line);  // a line missing since the count reads as empty
    SplitListLine(format, maxIndex, line, fields);
    const std::string& zipText = f.zipField >= 0 ? fields[f.zipField] : kEmpty;
    // Without a combined field, the separate city and state are upper-cased as they are. With one,
    // it is split and the separate city and state fields are ignored.
    if (f.cityStateField == -1) {
      city = f.cityField >= 0 ? fields[f.cityField] : kEmpty;
      state = f.stateField >= 0 ? fields[f.stateField] : kEmpty;
      UpperCaseInPlace(city);
      UpperCaseInPlace(state);
    } else {
      SplitCityState(fields[f.cityStateField], city, state);
    }
    DropTrailingBlanks(state);
    DropTrailingBlanks(city);
    validator.StorePiece(zipText, city, state, hasCity, hasState, hasCityState, rejectState,
                         rejectCity);
  }
  // The list's end is the store's read count as it stands after its records.
  pieces.listEnds[static_cast<std::size_t>(list)] = pieces.piecesRead;
  in.ui.SetBusyCursor(false);
}

std::string LoadMailingList(ListInput& in, std::string_view mode) {
  Ui& ui = in.ui;
  PieceStore& pieces = in.pieces;

  FileDialogOptions options = OpenDlogOptions();
  options.title = mode == "sort" ? "Select File To Sort" : "Select File to Verify";
  options.fileName = "*.TXT";
  std::string name = ui.OpenFileName(options).value_or(std::string());
  // A dialog that returns its proposed name unchanged counts as no choice, like a cancel.
  if (name == "*.TXT") name.clear();

  // Whatever happens below, a list that adds nothing leaves the store as it was and does not
  // count as loaded.
  const StoreSnapshot before(pieces);
  // refuse restores the store, lowers the list number by one (never below zero) and clears the
  // busy cursor; every failed path returns an empty name through it.
  auto refuse = [&]() -> std::string {
    before.Restore(pieces);
    if (pieces.currentListNumber > 0) --pieces.currentListNumber;
    ui.SetBusyCursor(false);
    return {};
  };
  auto tell = [&](MsgKind kind, const std::string& text) {
    ui.SetBusyCursor(false);
    ui.Message(kind, text, MsgButtons::Cancel);
  };
  if (name.empty()) return refuse();

  ui.SetBusyCursor(true);
  std::string format;
  try {
    format = DetectListFormat(name);
  } catch (const FileError&) {
    tell(MsgKind::Error, CouldNotReadMessage(name, kUnknownFormat));
    return refuse();
  }
  if (format.empty()) {
    tell(MsgKind::Error, kCannotReadKind);
    return refuse();
  }

  try {
    long long recordCount = 0;
    try {
      const int fieldCount = CountListFields(ui, name, format);
      // When CountListFields returns 0 it has already shown its message, so the record count stays
      // 0 and the load is refused without a second message.
      if (fieldCount > 0) {
        // Records are counted by skipping every line after any header, and a line end at the very
        // end of the file adds no record.
        ListFileReader reader(name);
        if (format == kMerge) reader.SkipLine();
        while (reader.SkipLine()) ++recordCount;
      }
      if (recordCount > 0) {
        // The count is a long long so that a very long file cannot overflow it, and the dialog
        // gets it capped at INT_MAX.
        const int shownCount = static_cast<int>(std::min<long long>(recordCount, INT_MAX));
        ListFields fields = IdentifyFields(in.tables.StateList(), format, name, fieldCount);
        if (!ConfirmFields(ui, format, name, shownCount, fieldCount, fields)) recordCount = 0;
        // The list is read only when piecesRead plus its record count is at most kMaxPieces, and
        // piecesRead is raised by the count before the reading starts.
        if (recordCount > 0 && pieces.piecesRead + recordCount < kMaxPieces + 1) {
          pieces.piecesRead += recordCount;
          ReadListRecords(in, name, format, static_cast<int>(recordCount), fields);
        } else if (recordCount > 0) {
          tell(MsgKind::Information, kTooManyPieces);
          recordCount = 0;
        }
      }
    } catch (const FileError&) {
      // A read failure partway through undoes what was already stored before the message is shown;
      // the later refuse restores again and changes nothing.
      before.Restore(pieces);
      tell(MsgKind::Error, CouldNotReadMessage(name, format));
      recordCount = 0;
    }
    if (recordCount == 0) return refuse();
  } catch (...) {
    // A table that does not convert ends the command; the store stays whole.
    refuse();
    throw;
  }
  ui.SetBusyCursor(false);
  return name;
}

}  // namespace corvant
