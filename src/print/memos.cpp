/*
 * Holds the fixed texts of the report as function-local static vectors. Each is built on the first
 * call and returned by reference, so every caller shares the same lines without copies. Each
 * element is one printed line: breaks fall mid-sentence, and some elements end in a blank that the
 * report prints as part of the text.
 */
#include "print/memos.h"

namespace corvant {

const std::vector<std::string>& ReportMemo1() {
  // C++ initialises a function-local static once, even when the first calls come from several
  // threads.
  static const std::vector<std::string> lines = {
      "Corvant rejects any zip codes that do not have five digits, nine digits, or five digits "
      "followed by a dash",
      "followed by four digits, or whose first three digits do not match a listing on the USPS "
      "list of three-digit zip code",
      "areas. The mailer can also choose to have Corvant reject (or flag without rejecting) any "
      "zip code that",
      "does not match its accompanying state or city. All rejected and flagged zip codes are "
      "included in a \"Rejected",
      "and Questionable Zip Codes\" list at the end of this report.",
  };
  return lines;
}

// The quoted names must match the labels printed on the postage chart, since the text refers the
// reader to them.
const std::vector<std::string>& ReportMemo2() {
  static const std::vector<std::string> lines = {
      "(Meter or precanceled stamp mailers: Ignore the \"plus\" lines in the chart above. For each "
      "remaining line,",
      "multiply the \"applicable rate\" times the count shown on the line to find the charge for "
      "the line. Charges for ",
      "all lines should add up to the \"Total - Part D\" shown.)",
  };
  return lines;
}

// The empty elements print as blank lines separating the introduction, the sack rules and the
// package rules.
const std::vector<std::string>& ReportMemo3() {
  static const std::vector<std::string> lines = {
      "To comply with postal regulations, take the following rules into account, as applicable, in "
      "addition to the ",
      "specific instructions on the following pages.",
      "",
      "For sacks:",
      "1.) Any sack with 250 pieces or 30 pounds or more may be split into two or more sacks with "
      "identical labels",
      "with at least 125 pieces or 15 pounds in each sack.",
      "2.) Any sack weighing more than 70 pounds must be split into smaller sacks.",
      "",
      "For packages:",
      "1.) Any package with 20 pieces or more may be split into two or more packages, with "
      "identical labels, with at",
      "least 10 pieces in each package.",
      "2.) Any package thicker than 6\" must be split into smaller packages.",
      "3.) The order of the pieces within each package does not matter.",
  };
  return lines;
}

// Indexed by problem code, so the empty entries hold their places: codes 2, 3, 4 and 6 have texts,
// while 0, 1 and 5 print an empty line.
const std::vector<std::string>& Reasons() {
  static const std::vector<std::string> lines = {
      "",
      "",
      "Zip code has too few or too many digits.",
      "State does not match zip code.",
      "City does not match zip code.",
      "",
      "There is no post office with this zip code.",
  };
  return lines;
}

}  // namespace corvant
