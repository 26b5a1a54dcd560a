/*
 * Guesses which fields of a mailing list hold the zip code, city, state, or combined city and
 * state. For a merge file the header names in the first line are matched first. If they name no
 * zip field, ExamineRecord examines the first three records (after the header in a merge file). A
 * field number is then kept only where at least two of the three records agree. ConfirmFields lets
 * the user correct the proposal in the verify dialog.
 */
#include "input/field_identification.h"

#include <algorithm>

#include "common/convert.h"
#include "input/list_file.h"
#include "input/verify_dialog_model.h"

namespace corvant {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsState(const TextList& stateList, std::string_view text) {
  for (int k = 1; k < stateList.Count(); ++k) {
    if (stateList[k] == text) return true;
  }
  return false;
}

// Gives the value that at least two of the three share, or -1: Majority(4, 7, 4) is 4 and
// Majority(1, 2, 3) is -1.
int Majority(int a, int b, int c) {
  if (a == b || a == c) return a;
  return b == c ? b : -1;
}

// Header names of a merge file, in the order they are looked up; a later match wins.
struct HeaderName {
  const char* name;
  int ListFields::*field;
  int ListFields::*alsoField;
};
// Entries are tried in order, and each sets its field to the first column whose name matches
// ignoring case, so a later entry overrides an earlier one. The last entry makes a "City, State"
// column both the city and the state field, on top of the combined field that the same name
// already set.
const HeaderName kHeaderNames[] = {
    {"Zip", &ListFields::zipField, nullptr},
    {"ZipCode", &ListFields::zipField, nullptr},
    {"Zip Code", &ListFields::zipField, nullptr},
    {"CityState", &ListFields::cityStateField, nullptr},
    {"City,State", &ListFields::cityStateField, nullptr},
    {"City,St", &ListFields::cityStateField, nullptr},
    {"City, St", &ListFields::cityStateField, nullptr},
    {"City, State", &ListFields::cityStateField, nullptr},
    {"City", &ListFields::cityField, nullptr},
    {"State", &ListFields::stateField, nullptr},
    {"City, State", &ListFields::cityField, &ListFields::stateField},
};

struct Candidates {
  int zip = -1, city = -1, state = -1, cityState = -1;
};

// What one record suggests about its fields.
Candidates ExamineRecord(const TextList& stateList, const std::vector<std::string>& fields,
                         int fieldCount) {
  Candidates c;
  for (int l = 0; l < fieldCount; ++l) {
    const std::string& t = fields[static_cast<std::size_t>(l)];
    const std::size_t n = t.size();
    // A two-character field counts as the state only if it is in the state list and no state or
    // combined field was found in an earlier column.
    if (n == 2 && c.state == -1 && c.cityState == -1 && IsState(stateList, t)) c.state = l;
    // A field of five or nine characters, all digits, is the zip code; the first such column wins.
    if ((n == 5 || n == 9) && c.zip == -1) {
      c.zip = l;
      if (!std::all_of(t.begin(), t.end(), IsDigit)) c.zip = -1;
    }
    if (n == 10 && c.zip == -1) {
      c.zip = l;
      // The sixth character may be a dash, a digit or even a letter, but nothing below "-".
      bool ok = static_cast<unsigned char>(t[5]) >= static_cast<unsigned char>('-');
      for (std::size_t k = 0; k < 10; ++k) {
        if (k != 5 && !IsDigit(t[k])) ok = false;
      }
      if (!ok) c.zip = -1;
    }
    // A combined field is looked for only in a column longer than six that is not this record's
    // zip or city, and only until a state or combined field is found. It needs ", " before the
    // last two characters, only letters and blanks before that, and a listed state at the end:
    // "AUSTIN, TX" passes.
    if (c.zip != l && c.state == -1 && c.city != l && c.cityState == -1 && n > 6) {
      if (t[n - 4] == ',' && t[n - 3] == ' ') {  // as in AUSTIN, TX
        c.cityState = l;
        for (std::size_t k = 0; k + 4 < n; ++k) {
          if (t[k] != ' ' && !IsLetter(t[k])) c.cityState = -1;
        }
        if (c.cityState == l) {
          c.cityState = -1;
          if (IsState(stateList, std::string_view(t).substr(n - 2))) c.cityState = l;
        }
      }
      // A column taken as the combined field cannot also be this record's city.
      if (c.cityState == l) c.city = -1;
    }
    // The city is the first column longer than two, made only of letters, that is not the zip or
    // state, looked for only while no combined field was found; a column with blanks such as "SAN
    // ANTONIO" does not qualify.
    if (c.zip != l && c.state != l && c.city == -1 && c.cityState == -1 && n > 2) {
      c.city = l;
      if (!std::all_of(t.begin(), t.end(), IsLetter)) c.city = -1;
    }
  }
  return c;
}

}  // namespace

ListFields ProposeFields(const TextList& stateList, std::string_view format,
                         const std::vector<std::string>& firstLines, int fieldCount) {
  ListFields f;
  const bool merge = format == kMerge;
  // A missing line reads as empty, so a file with fewer than four lines still gives three records
  // to examine.
  auto line = [&](std::size_t k) -> std::string_view {
    return k < firstLines.size() ? std::string_view(firstLines[k]) : std::string_view();
  };
  std::vector<std::string> fields;

  if (merge) {
    SplitListLine(kMergeIndex, fieldCount, line(0), fields);
    for (const HeaderName& h : kHeaderNames) {
      for (std::size_t k = 0; k < fields.size(); ++k) {
        if (SameTextIgnoringCase(fields[k], h.name)) {
          f.*h.field = static_cast<int>(k);
          if (h.alsoField) f.*h.alsoField = static_cast<int>(k);
          break;
        }
      }
    }
  }
  // A zip column named in the header settles the proposal, and the records are examined only when
  // there is none.
  if (f.zipField != -1) return f;

  Candidates c[3];
  for (std::size_t k = 0; k < 3; ++k) {
    SplitListLine(format, fieldCount, line(k + (merge ? 1 : 0)), fields);
    c[k] = ExamineRecord(stateList, fields, fieldCount);
  }
  f.zipField = Majority(c[0].zip, c[1].zip, c[2].zip);
  f.cityField = Majority(c[0].city, c[1].city, c[2].city);
  f.stateField = Majority(c[0].state, c[1].state, c[2].state);
  f.cityStateField = Majority(c[0].cityState, c[1].cityState, c[2].cityState);
  return f;
}

ListFields IdentifyFields(const TextList& stateList, std::string_view format,
                          const std::string& fileName, int fieldCount) {
  return ProposeFields(stateList, format, ReadFirstLines(fileName, 4), fieldCount);
}

bool ConfirmFields(Ui& ui, std::string_view format, const std::string& fileName, int recordCount,
                   int fieldCount, ListFields& fields) {
  // The busy cursor is cleared before the dialog waits for the user.
  ui.SetBusyCursor(false);
  VerifyDialogModel dialog(ui, std::string(format), fileName, recordCount, fieldCount, fields);
  if (!ui.RunDialog(dialog)) return false;
  // Fields is replaced only on OK; on Cancel the caller keeps its proposed values.
  fields = dialog.FormClose();
  return true;
}

}  // namespace corvant
