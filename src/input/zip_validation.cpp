/*
 * Turns the zip, city and state texts of one record into a piece. ValidateZip gives a signed code.
 * CheckState and CheckCity may add a problem in the hundred-thousands, and they negate the code to
 * reject the piece. StorePiece appends the code and a city-state text at the same index. Each
 * rejection adds one to piecesRejected, and the constructor indexes the state exceptions once.
 */
#include "input/zip_validation.h"

#include "common/convert.h"

namespace corvant {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void FlagOrReject(PieceStore& pieces, int i, int problem, bool reject) {
  const int zip = pieces.zips[static_cast<std::size_t>(i)];
  // With zip 12345 and kStateMismatch the code is 312345; rejected, it is -312345.
  int code = zip + problem * kZipLimit;
  if (reject) {
    code = -code;
    ++pieces.piecesRejected;
  }
  pieces.zips[static_cast<std::size_t>(i)] = code;
}

}  // namespace

PieceValidator::PieceValidator(const PostalTables& tables, PieceStore& pieces)
    : tables_(tables), pieces_(pieces) {
  const TextList& ex = tables.StateExceptions();
  for (int k = 1; k < ex.Count(); ++k) {
    const std::string& line = ex[k];
    int zip;
    try {
      zip = StrToInt(std::string_view(line).substr(0, 5));
    } catch (const ConversionError&) {
      continue;  // a line that names no zip can never match one
    }
    // try_emplace keeps the first line for a zip. The state is the two characters after the five
    // digits and a separator, and it is empty on a shorter line.
    exceptions_.try_emplace(zip, line.size() > 6 ? line.substr(6, 2) : std::string());
  }
}

int PieceValidator::ValidateZip(std::string_view text) {
  while (text.size() > 1 && text.front() == ' ') text.remove_prefix(1);
  while (text.size() > 1 && text.back() == ' ') text.remove_suffix(1);

  // Trimming leaves at least one character. The accepted shapes are five or nine digits, or ten
  // with a dash at index 5; anything else, empty text included, is malformed.
  bool malformed = false;
  const std::size_t n = text.size();
  if (n == 10) {
    for (std::size_t k = 0; k < 10; ++k) {
      if (k == 5 ? text[k] != '-' : !IsDigit(text[k])) malformed = true;
    }
  } else if (n == 5 || n == 9) {
    for (char c : text) {
      if (!IsDigit(c)) malformed = true;
    }
  } else {
    malformed = true;
  }

  // The zip is built from the digits among the first five characters, so even a malformed text
  // keeps a zip: "12a45" gives 1245.
  int zip = 0;
  for (std::size_t k = 0; k < 5 && k < n; ++k) {
    if (IsDigit(text[k])) zip = zip * 10 + (text[k] - '0');
  }

  int status = 0;
  if (zip < 100 || malformed) {
    status = -kZipMalformed;
  } else if (PostalTables::ChartValue(tables_.ThreeDigitChart(), zip / 100) == 0) {
    status = -kNoSuchArea;
  }
  if (status < 0) {
    ++pieces_.piecesRejected;
    // A rejected code is -(problem * 100000 + zip); the text "1234" gives -201234.
    return status * kZipLimit - zip;
  }
  return zip;
}

void PieceValidator::CheckState(std::string& stateText, bool rejectState, int i) {
  const int zip = pieces_.zips[static_cast<std::size_t>(i)];
  while (stateText.size() > 2 && stateText.front() == ' ') stateText.erase(0, 1);
  if (stateText.size() > 2) stateText.resize(2);

  const std::string* expected =
      &tables_.StateList()[PostalTables::ChartValue(tables_.StateChart(), zip / 100)];
  // An exceptions entry for the zip replaces the expected state only when the chart's state does
  // not match.
  if (stateText != *expected) {
    auto found = exceptions_.find(zip);
    if (found != exceptions_.end()) expected = &found->second;
  }
  if (stateText == *expected) return;
  FlagOrReject(pieces_, i, kStateMismatch, rejectState);
}

void PieceValidator::CheckCity(std::string& cityText, bool rejectCity, int i) {
  const int zip = pieces_.zips[static_cast<std::size_t>(i)];
  const int v = PostalTables::ChartValue(tables_.ThreeDigitChart(), zip / 100);
  if (v >= 0) return;  // only a unique-city area names its one city

  std::size_t lead = 0;
  while (cityText.size() - lead > 1 && cityText[lead] == ' ') ++lead;
  cityText.erase(0, lead);
  if (!cityText.empty() && cityText.back() == ',') cityText.pop_back();

  // A negative chart value indexes ThreeDigitList. The one expected city is the label without its
  // last three characters.
  const std::string& label = tables_.ThreeDigitList()[-v];
  const std::string_view expected =
      std::string_view(label).substr(0, label.size() >= 3 ? label.size() - 3 : 0);
  if (cityText == expected) return;
  FlagOrReject(pieces_, i, kCityMismatch, rejectCity);
}

void PieceValidator::StorePiece(std::string_view zipText, std::string cityText,
                                std::string stateText, bool hasCity, bool hasState,
                                bool hasCityState, bool rejectState, bool rejectCity) {
  pieces_.zips.push_back(ValidateZip(zipText));
  const int i = static_cast<int>(pieces_.zips.size()) - 1;
  if (pieces_.zips.back() > 0 && (hasState || hasCityState)) {
    CheckState(stateText, rejectState, i);
  }
  const int c = pieces_.zips.back();
  // A state flag or a rejection puts the code's size at or past kZipLimit. So the city is checked
  // only on an unflagged zip, and a piece carries at most one problem.
  if ((c < 0 ? -c : c) < kZipLimit && (hasCity || hasCityState)) {
    CheckCity(cityText, rejectCity, i);
  }
  // The checks trimmed the texts in place. The stored text is the city cut to 22 characters, a
  // blank and two state characters; without them, an empty entry keeps cityStates aligned with
  // zips.
  if ((hasState && hasCity) || hasCityState) {
    std::string cityState = cityText.substr(0, 22);
    cityState += ' ';
    cityState.append(stateText, 0, 2);
    pieces_.cityStates.push_back(std::move(cityState));
  } else {
    pieces_.cityStates.emplace_back();
  }
}

}  // namespace corvant
