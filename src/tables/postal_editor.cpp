#include "tables/postal_editor.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "common/convert.h"
#include "common/file_io.h"
#include "tables/table_rules.h"
#include "tables/table_save.h"

namespace corvant {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// The token's text without the blanks around it, and where that text starts.
struct Token {
  // The raw slice, blanks included; callers strip it when they need the prefix.
  std::string text;
  std::size_t start;   // of the whole token in the text, blanks included
  std::size_t length;  // of the whole token
  char end;            // ',', '-' or 0 for the end of the text
};

// Always returns at least one token, and the empty text gives one empty token ending in 0. With
// ranges, "001-003, 007" gives "001" (end '-', start 0), "003" (end ',', start 4) and " 007" (end
// 0, start 8, length 4).
std::vector<Token> SplitTokens(const std::string& text, bool ranges) {
  std::vector<Token> tokens;
  std::size_t start = 0;
  for (;;) {
    std::size_t stop = text.find_first_of(ranges ? ",-" : ",", start);
    const std::size_t end = stop == std::string::npos ? text.size() : stop;
    Token t{text.substr(start, end - start), start, end - start,
            stop == std::string::npos ? '\0' : text[stop]};
    tokens.push_back(std::move(t));
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  return tokens;
}

std::string Stripped(const std::string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && IsBlankChar(text[a])) ++a;
  while (b > a && IsBlankChar(text[b - 1])) --b;
  return text.substr(a, b - a);
}

// A prefix of 1 to 999 written in digits, or -1.
int PrefixValue(const std::string& token) {
  const std::string digits = Stripped(token);
  // The length cap keeps StrToInt from a number too long to convert. Leading zeros are allowed, so
  // "7" and "000007" are both 7, while "0" and "1000" are refused.
  if (!IsDigits(digits) || digits.size() > 6) return -1;
  const int v = StrToInt(digits);
  return v >= 1 && v <= 999 ? v : -1;
}

// The editor title of the kind that edits a label list.
std::string ListTitle(PostalTable list) {
  for (int kind = 1; kind <= 10; ++kind) {
    // The first kind whose list matches gives the title; a list that no kind edits falls back to
    // its file name.
    if (PostalListKind(kind).list == list) return PostalListKind(kind).title;
  }
  return PostalTableFile(list);
}

std::string FailedSaveText(const FileError& e) {
  return "Corvant could not save the file " + FileNameOf(e.Path()) + " (" + e.what() +
         "). Nothing was changed; what you typed is kept.";
}

}  // namespace

PrefixParse ParsePrefixList(const std::string& text) {
  PrefixParse out;
  std::vector<Token> tokens = SplitTokens(text, true);
  // An empty token after a trailing comma (or an empty text) names nothing.
  if (Stripped(tokens.back().text).empty() &&
      (tokens.size() == 1 || tokens[tokens.size() - 2].end == ',')) {
    tokens.pop_back();
  }
  // Clears any prefixes gathered so far, so a failed parse never hands back part of a list;
  // badStart and badLength let the dialog select the bad text.
  auto fail = [&](std::size_t start, std::size_t length, const std::string& message) {
    out.ok = false;
    out.prefixes.clear();
    out.message = message;
    out.badStart = start;
    out.badLength = length;
    return out;
  };
  std::set<int> seen;
  auto add = [&](int p) {
    // The set drops repeats, while prefixes keeps the order of first mention.
    if (seen.insert(p).second) out.prefixes.push_back(p);
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const int first = PrefixValue(t.text);
    if (t.end != '-') {
      if (first < 0) {
        return fail(t.start, t.length,
                    "'" + Stripped(t.text) +
                        "' is not a 3-digit prefix from 001 to 999. Write prefixes and ranges "
                        "such as 001-003, 007.");
      }
      add(first);
      continue;
    }
    // A range: the next token is its end and must close it.
    const std::size_t rangeEnd =
        i + 1 < tokens.size() ? tokens[i + 1].start + tokens[i + 1].length : text.size();
    const std::string range = Stripped(text.substr(t.start, rangeEnd - t.start));
    const std::string badRange = "'" + range +
                                 "' is not a range of prefixes from 001 to 999. Write a range as "
                                 "its first and last prefix, such as 001-003.";
    // A dash with no token after it, or a second dash as in "001-003-005", is no range; "001-"
    // fails here because its empty end token was kept.
    if (i + 1 >= tokens.size() || tokens[i + 1].end == '-') {
      return fail(t.start, rangeEnd - t.start, badRange);
    }
    const int last = PrefixValue(tokens[i + 1].text);
    if (first < 0 || last < 0) return fail(t.start, rangeEnd - t.start, badRange);
    // Adds the ends first, then the prefixes between: "001-003" adds 1, 3, 2, and "005-005" adds 5
    // once.
    add(first);
    add(last);
    for (int p = first + 1; p < last; ++p) add(p);
    ++i;
  }
  return out;
}

std::string CapitalsAsTyped(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // Only ASCII a to z are raised; every other character stays as typed.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// ---- the zip codes dialog ----

ZipCodesDialogModel::ZipCodesDialogModel(int kind, int label, PostalTables& tables,
                                         std::string dataDir, Ui& ui)
    : kind_(kind), label_(label), tables_(tables), dataDir_(std::move(dataDir)), ui_(ui) {}

void ZipCodesDialogModel::Fill() {
  const PostalListKindInfo& info = PostalListKind(kind_);
  const std::string& text = tables_.Table(info.list)[label_];
  // The title shows the label text up to its first '*', or the whole text when it has none.
  title_ = "Zips for: " + text.substr(0, text.find('*'));
  const PrefixTexts texts = PrefixListText(tables_.Table(info.chart), label_, kind_ == 1);
  zipList_ = texts.prefixes;
  uniqueList_ = texts.unique;
  selStart_ = 0;
  selLength_ = zipList_.size();
  selInUnique_ = false;
  filled_ = true;
}

void ZipCodesDialogModel::Activate() {
  // Only the first activation loads, so texts typed before the dialog lost focus survive; Revert
  // reloads on purpose.
  if (!filled_) Fill();
}

void ZipCodesDialogModel::Revert() { Fill(); }

bool ZipCodesDialogModel::Accept() {
  const PostalListKindInfo& info = PostalListKind(kind_);
  // Both texts are read whole before the chart is touched.
  const PrefixParse parsed = ParsePrefixList(zipList_);
  if (!parsed.ok) {
    selStart_ = parsed.badStart;
    selLength_ = parsed.badLength;
    selInUnique_ = false;
    ui_.Message(MsgKind::Error, parsed.message, MsgButtons::Ok);
    return false;
  }
  std::set<int> unique;
  if (kind_ == 1 && !Stripped(uniqueList_).empty()) {
    // Unique-city prefixes take no ranges, so only commas split them. A trailing comma's empty
    // token is dropped, but an empty token anywhere else fails.
    std::vector<Token> tokens = SplitTokens(uniqueList_, false);
    if (Stripped(tokens.back().text).empty() && tokens.size() > 1) tokens.pop_back();
    for (const Token& t : tokens) {
      const int v = PrefixValue(t.text);
      if (v < 0) {
        selStart_ = t.start;
        selLength_ = t.length;
        selInUnique_ = true;
        ui_.Message(MsgKind::Error,
                    "'" + Stripped(t.text) +
                        "' is not a 3-digit prefix from 001 to 999. Write the unique-city "
                        "prefixes one by one, such as 790, 795.",
                    MsgButtons::Ok);
        return false;
      }
      unique.insert(v);
    }
  }

  // A chart may name only labels with a text in every list it indexes, or the tables would fail
  // their checks at the next start.
  if (!parsed.prefixes.empty()) {
    // An empty zip list skips this test, so a label with no text can always be cleared of its
    // prefixes.
    for (PostalTable list : ListsOfChart(info.chart)) {
      const TextList& lines = tables_.Table(list);
      if (label_ >= lines.Count() || lines[label_].empty()) {
        ui_.Message(MsgKind::Warning,
                    "Label " + IntToStr(label_) + " of " + ListTitle(list) +
                        " is empty, so it can have no zip codes. Write its text there first, "
                        "then give it its zip codes; empty the zip list to close this dialog.",
                    MsgButtons::Ok);
        return false;
      }
    }
  }

  TextList chart = tables_.Table(info.chart);
  for (int p = 1; p <= 999; ++p) {
    // Frees every prefix this label held, positive or negated, so prefixes left out of the new
    // list end at 0.
    if (std::abs(PostalTables::ChartValue(chart, p)) == label_) chart[p] = "0";
  }
  const std::vector<int>& list = parsed.prefixes;
  for (int p : list) {
    // After that clearing, old is 0 or another label that held this prefix.
    const int old = PostalTables::ChartValue(chart, p);
    if (std::abs(old) != label_) chart[p] = IntToStr(label_);
    // For kind 1 a unique-city prefix is stored negated: label 4 on prefix 790 becomes -4.
    if (kind_ == 1 && unique.count(p) && PostalTables::ChartValue(chart, p) > 0) {
      chart[p] = IntToStr(-label_);
    }
    if (kind_ == 2) {
      if (list.size() == 1) chart[p] = IntToStr(-label_);
      const int b = std::abs(old);
      if (b != 0 && b != label_) {
        // The SCF that lost this prefix keeps its sign rule: one prefix left is negated.
        int left = 0, at = 0;
        // Counting stops at two, since only the case of one prefix left matters.
        for (int q = 1; q <= 999 && left < 2; ++q) {
          if (std::abs(PostalTables::ChartValue(chart, q)) == b) {
            ++left;
            at = q;
          }
        }
        if (left == 1) chart[at] = IntToStr(-b);
      }
    }
  }
  try {
    ReplaceTables(tables_, {{info.chart, chart}}, dataDir_);
  } catch (const FileError& e) {
    // Returning false keeps the dialog open with its typed texts.
    ui_.Message(MsgKind::Error, FailedSaveText(e), MsgButtons::Ok);
    return false;
  }
  return true;
}

// ---- the label editor ----

LabelEditorModel::LabelEditorModel(int kind, PostalTables& tables, std::string dataDir, Ui& ui)
    : kind_(kind), tables_(tables), dataDir_(std::move(dataDir)), ui_(ui) {}

PostalTable LabelEditorModel::List() const { return PostalListKind(kind_).list; }

std::string LabelEditorModel::Caption() const { return PostalListKind(kind_).title; }

bool LabelEditorModel::PartShown(int box) const {
  // Box 0 always shows, box 1 only for kinds 4 and 8, and box 2 for kinds 3, 4 and 5.
  if (box == 0) return true;
  if (box == 1) return kind_ == 4 || kind_ == 8;
  return kind_ == 3 || kind_ == 4 || kind_ == 5;
}

std::string LabelEditorModel::Prompt() const {
  return kind_ == 8 ? "Zip Code and State Abbreviation:" : "Select a label to edit:";
}
std::string LabelEditorModel::Explain1() const {
  return kind_ == 8 ? "" : "Press OK to record changes and see";
}
std::string LabelEditorModel::Explain2() const {
  return kind_ == 8 ? "" : "the list of zip codes for this label.";
}

void LabelEditorModel::Activate() {
  newLabel_ = false;
  lastLabel_ = tables_.Table(List()).Count() - 1;
  currentLabel_ = 1;
  if (lastLabel_ < 1) {
    // A list without labels opens on a new one.
    lastLabel_ = 0;
    New();
    stepsEnabled_ = false;
    cancelEnabled_ = true;
    return;
  }
  ShowLabel();
}

void LabelEditorModel::ShowLabel() {
  const LabelParts parts = SplitLabelText(tables_.Table(List())[currentLabel_]);
  parts_[0] = parts.part1;
  parts_[1] = parts.part2;
  parts_[2] = parts.part3;
  stepsEnabled_ = true;
  cancelEnabled_ = true;
  ++showings_;
}

void LabelEditorModel::Next() {
  if (lastLabel_ < 1) return;
  // Steps wrap around: with labels 1 to 5, Next from 5 goes to 1, and Prev from 1 goes to 5.
  currentLabel_ = currentLabel_ >= lastLabel_ ? 1 : currentLabel_ + 1;
  newLabel_ = false;
  ShowLabel();
}

void LabelEditorModel::Prev() {
  if (lastLabel_ < 1) return;
  currentLabel_ = currentLabel_ <= 1 ? lastLabel_ : currentLabel_ - 1;
  newLabel_ = false;
  ShowLabel();
}

void LabelEditorModel::Revert() {
  if (lastLabel_ < 1) {
    New();
    return;
  }
  newLabel_ = false;
  ShowLabel();
}

void LabelEditorModel::New() {
  parts_[0].clear();
  parts_[1].clear();
  parts_[2].clear();
  newLabel_ = true;
  ++showings_;
}

void LabelEditorModel::SetPart(int box, const std::string& text) {
  const std::string typed = CapitalsAsTyped(text);
  // Text equal to the shown part after raising changes nothing, so reloading a label does not lock
  // stepping; a real edit turns off stepping and Cancel until the label is recorded.
  if (typed == parts_[box]) return;
  parts_[box] = typed;
  stepsEnabled_ = false;
  cancelEnabled_ = false;
}

bool LabelEditorModel::Record() {
  const PostalTable table = List();
  const std::string line = JoinLabelText(LabelParts{parts_[0], parts_[1], parts_[2]});
  const std::string problem = LabelFormProblem(table, line);
  if (!problem.empty()) {
    ui_.Message(MsgKind::Warning,
                "This label cannot be recorded: " + problem + ". A label of this list is " +
                    ExpectedLabelForm(table) + ".",
                MsgButtons::Ok);
    return false;
  }
  const PostalListKindInfo& info = PostalListKind(kind_);
  // An existing label may be emptied only when its list has no chart or the chart names it
  // nowhere.
  if (line.empty() && !newLabel_ && info.hasChart) {
    const TextList& chart = tables_.Table(info.chart);
    for (int p = 1; p <= 999 && p < chart.Count(); ++p) {
      if (std::abs(PostalTables::ChartValue(chart, p)) == currentLabel_) {
        ui_.Message(MsgKind::Warning,
                    "This label has zip codes, so it cannot be left empty. Give its zip codes to "
                    "other labels first.",
                    MsgButtons::Ok);
        return false;
      }
    }
  }
  TableChanges changes;
  TextList list = tables_.Table(table);
  if (list.Count() == 0) list.Add("");  // line 0 is never a label
  int label = currentLabel_;
  if (newLabel_) {
    list.Add(line);
    label = list.Count() - 1;
    // The two BMC/ASF lists share their numbering: a new label takes its line in both.
    if (kind_ == 6 || kind_ == 9) {
      const PostalTable other = kind_ == 6 ? PostalTable::BmcEntryList : PostalTable::DbmcList;
      TextList otherList = tables_.Table(other);
      if (otherList.Count() == 0) otherList.Add("");
      while (otherList.Count() < list.Count()) otherList.Add("");
      changes.emplace_back(other, std::move(otherList));
    }
  } else if (list[label] != line) {
    list[label] = line;
  }
  // The edited list goes first, ahead of any padded partner list.
  changes.emplace(changes.begin(), table, std::move(list));
  try {
    ReplaceTables(tables_, changes, dataDir_);
  } catch (const FileError& e) {
    ui_.Message(MsgKind::Error, FailedSaveText(e), MsgButtons::Ok);
    return false;
  }
  // The label numbers follow the saved list only after a successful save; on failure the typed
  // parts stay for another try.
  lastLabel_ = tables_.Table(table).Count() - 1;
  currentLabel_ = label;
  cancelEnabled_ = true;
  if (kind_ == 8) {
    newLabel_ = false;
    return true;
  }
  ZipCodesDialogModel zips(kind_, currentLabel_, tables_, dataDir_, ui_);
  // Every way of closing the zip codes dialog applies its texts.
  if (!ui_.RunDialog(zips)) zips.Accept();
  newLabel_ = false;
  // Reloads the list and returns to label 1.
  Activate();
  return true;
}

bool LabelEditorModel::Accept() {
  Record();
  return true;
}

}  // namespace corvant
