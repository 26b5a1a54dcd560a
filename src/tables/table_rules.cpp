/*
 * Checks label text against the form each postal list expects, and maps each chart to the lists
 * its values index. LabelFormProblem returns an empty string when the text is acceptable, and
 * otherwise a message quoting the text. ExpectedLabelForm describes that same form with an
 * example. The checks read the label with its boxes joined by "*" and "**", so a star is what
 * separates the parts.
 */
#include "tables/table_rules.h"

#include <vector>

#include "common/convert.h"

namespace corvant {

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Ends in a blank and two capital letters: a city and its state.
bool EndsInState(std::string_view text) {
  const std::size_t n = text.size();
  return n >= 4 && text[n - 3] == ' ' && IsCapital(text[n - 2]) && IsCapital(text[n - 1]);
}

// Ends in a blank and a 3-digit code.
bool EndsInBlankCode(std::string_view text) {
  const std::size_t n = text.size();
  return n >= 5 && text[n - 4] == ' ' && IsDigits(text.substr(n - 3));
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Returns an empty list for anything that is not a chart. BmcChart serves both DbmcList and
// BmcEntryList, matching kinds 6 and 9.
std::vector<PostalTable> ListsOfChart(PostalTable chart) {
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

// Describes, with an example, the form LabelFormProblem checks for each list. Any other table gets
// an empty text.
const char* ExpectedLabelForm(PostalTable list) {
  switch (list) {
    case PostalTable::ThreeDigitList:
      return "a city, a blank and the 2-letter state, such as ABILENE TX";
    case PostalTable::ScfList:
      return "the SCF's name ending in its 3-digit prefix, such as BUFFALO NY 140";
    case PostalTable::SchemeList:
      return "the scheme's name ending in its 3-digit code, then its prefixes in the third box, "
             "such as AMARILLO TX 790**790-792";
    case PostalTable::AdcList:
      return "\"ADC\", the name, a blank and the 3-digit code, with no blank in the second and "
             "third boxes, such as ADC AMARILLO TX 790";
    case PostalTable::AadcList:
      return "\"AADC\", the name, a blank and the 3-digit code, with no blank in the third box, "
             "such as AADC AMARILLO TX 790";
    case PostalTable::StateList:
      return "a 2-letter state abbreviation, such as TX";
    case PostalTable::StateExceptions:
      return "a 5-digit zip and a 2-letter state, such as 06390 and NY";
    case PostalTable::DbmcList:
      return "\"BMC \" or \"ASF \" and the facility's name, such as BMC DALLAS TX";
    case PostalTable::BmcEntryList:
    case PostalTable::NonBmcEntryList:
      return "the destination line of the mixed tray or sack, without \"*\"";
    default:
      return "";
  }
}

std::string LabelFormProblem(PostalTable list, std::string_view text) {
  // The zip lookup walks every exception line, so there is no unused exception.
  if (text.empty() && list == PostalTable::StateExceptions) {
    return "\"\" is not a zip, \"*\" and a state (zzzzz*ST)";
  }
  // Empty text is accepted for every other list.
  if (text.empty()) return "";
  // Shown by its code and place: a NUL or a line end in a message would cut it.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < ' ') {
      const char* hex = "0123456789ABCDEF";
      return std::string("the line holds the control character 0x") + hex[c >> 4] + hex[c & 15] +
             " at position " + std::to_string(i + 1);
    }
  }
  // part1 is the text before the first "*", or all of it when there is none.
  const std::size_t star = text.find('*');
  const std::string_view part1 = text.substr(0, star);
  switch (list) {
    case PostalTable::ThreeDigitList:
      if (star != std::string_view::npos || !EndsInState(text)) {
        return Quoted(text) + " is not a city, a blank and a 2-letter state";
      }
      return "";
    // Only the last three characters are checked, so "BUFFALO NY 140" and "140" both pass.
    case PostalTable::ScfList:
      if (star != std::string_view::npos || text.size() < 3 ||
          !IsDigits(text.substr(text.size() - 3))) {
        return Quoted(text) + " does not end in the SCF's 3-digit prefix";
      }
      return "";
    case PostalTable::SchemeList: {
      // Needs "**" with three digits just before it. In "AMARILLO TX 790**790-792", stars is 15
      // and indexes 12 to 14 hold "790". What follows "**" is not checked.
      const auto stars = text.find("**");
      if (stars == std::string_view::npos || stars < 3 || !IsDigits(text.substr(stars - 3, 3))) {
        return Quoted(text) + " has no 3-digit scheme code before \"**\"";
      }
      return "";
    }
    case PostalTable::AdcList:
    case PostalTable::AadcList:
      // The code must close part1, and no blank may come after the star, so "ADC X 790*Y Z" is
      // refused.
      if (!EndsInBlankCode(part1)) {
        return Quoted(text) + " does not end in a blank and a 3-digit code before any \"*\"";
      }
      if (star != std::string_view::npos && text.find(' ', star) != std::string_view::npos) {
        return Quoted(text) + " has a blank after the \"*\", which hides its code";
      }
      return "";
    case PostalTable::StateList:
      if (text.size() != 2 || !IsCapital(text[0]) || !IsCapital(text[1])) {
        return Quoted(text) + " is not a 2-letter state abbreviation";
      }
      return "";
    case PostalTable::StateExceptions: {
      // Exactly the zzzzz*ST form that StateOfZip reads: digits at 0 to 4, "*" at 5, the state at
      // 6 and 7.
      const bool ok = text.size() == 8 && IsDigits(text.substr(0, 5)) && text[5] == '*' &&
                      IsCapital(text[6]) && IsCapital(text[7]);
      if (!ok) return Quoted(text) + " is not a zip, \"*\" and a state (zzzzz*ST)";
      return "";
    }
    case PostalTable::DbmcList:
      // rfind(x, 0) == 0 tests for a prefix, and size >= 5 asks for at least one character after
      // "BMC " or "ASF ".
      if (star != std::string_view::npos ||
          (text.rfind("BMC ", 0) != 0 && text.rfind("ASF ", 0) != 0) || text.size() < 5) {
        return Quoted(text) + " does not start with \"BMC \" or \"ASF \"";
      }
      return "";
    case PostalTable::BmcEntryList:
    case PostalTable::NonBmcEntryList:
      // Entry lists accept any text without a star.
      if (star != std::string_view::npos) return Quoted(text) + " holds a \"*\"";
      return "";
    default:
      return "";
  }
}

}  // namespace corvant
