#pragma once

#include <string>
#include <vector>

#include "input/piece_store.h"
#include "presort/sort_tables.h"
#include "settings/settings.h"

namespace corvant {

// Number texts of the printed figures. Every one rounds an exact tie half away from zero,
// judged on the double it is given (101.47499... rounds down even though 101.475 would not).

// General format with that many significant digits, fixed notation, trailing zeros dropped:
// 218.125 with 5 digits is "218.13", 196.0 is "196".
std::string FormatSignificant(double value, int digits);
// Money in the US layout whatever the locale: "$1,234.56" (decimals 2) or "$0.2457" (4).
std::string FormatMoney(double value, int decimals);
// A pound quantity of the chart: 8 significant digits, cut to its first 6 characters, or
// after its decimal point when that lies further on.
std::string PoundsText(double pounds);
// The applicable rate per piece: money with 4 decimals without the "$0" (".2457").
std::string ApplicableRateText(double rate);

// The pennies of a chart line: v = rate x quantity x 100, cut to whole cents, plus one cent
// when the rest is more than half a cent (an exact half cent is dropped). The quantity is the
// count, or for a pound line weight x count / 16. The product is taken exactly from the decimal
// texts of the rate and the weight; a text in exponent form falls back to doubles.
float LineCharge(const std::string& rateText, int count, const std::string* pieceWeightText);

// The statement part: "A.", "B." or a "D." text (piece/pound rates) as the mail type settings
// and the rates give it. Upgradable letters are never charged by the pound.
std::string PartText(MailCode mailCode, const Settings& settings);
// The weight above which the piece/pound rates are cheaper, in ounces, to 4 decimals.
double BreakEvenWeight(const Settings& settings);

// Pieces of the receptacles with this entry discount that count on a chart line of the rate
// category: n of a "Mixed" n receptacle on the 3/5-Digit lines, the rest on the others. With
// fiveAndThreeAs35 the "5-Digit" and "3-Digit" receptacles count on the 3/5-Digit lines too.
int ChartCount(const SortTables& sort, const std::string& category, const std::string& entry,
               bool fiveAndThreeAs35);

// One line of the postage computation chart.
struct PostageLine {
  std::string entry;         // "None", "DBMC" or "DSCF"
  bool continued = false;    // false for the first line of an entry group
  std::string kind;          // second column: "3/5 Letter", "  plus", ...
  std::string rateText;      // the rate as stored
  std::string quantityText;  // count, or pounds for a pound line
  float charge = 0;          // dollars
  bool operator==(const PostageLine&) const = default;
};

// Everything the summary page shows about postage.
struct Postage {
  std::string processingCategory;
  std::string preparedUnder;
  std::string formLine;
  std::string sackingBasis;
  int pieces = 0;  // pieces left after rejection
  std::string partText;
  std::string totalWeight;  // empty unless the part is D
  std::vector<PostageLine> lines;
  float total = 0;             // the charges added in a float
  std::string applicableRate;  // Part D only: ".2457"
};

// The postage of the sorted mailing.
Postage ComputePostage(const SortTables& sort, const PieceStore& pieces, const Settings& settings);

}  // namespace corvant
