/*
 * Computes the postage statement figures from a finished sort. ComputePostage chooses part A, B or
 * D through PartText and takes the chart rows for the mail code. For each entry kind (none, DBMC,
 * DSCF) in turn, it counts matching receptacle pieces with ChartCount, reads the rate line from
 * the settings and prices the line with LineCharge. Charges are computed exactly from the decimal
 * rate and weight texts in 128-bit integers when both parse, with a fallback to doubles, and go to
 * the nearest cent, a tie going down. The text formatters round on the exact decimal expansion of
 * the double, so results follow its stored binary value.
 */
#include "print/postage.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/convert.h"

namespace corvant {

namespace {

// The exact decimal expansion of |value| (a double has at most 1074 fraction digits), with a
// point whatever the locale.
std::string ExactDigits(double value) {
  if (value < 0) value = -value;
  // 1080 fraction digits cover the 1074 a double can need. The 1500 bytes hold those plus up to
  // 309 whole digits and the point.
  char buffer[1500];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1080);
  return std::string(buffer, result.ptr);
}

// Adds one unit in the last place of a text of digits (and at most one point).
std::string IncrementDigits(std::string s) {
  // Walks left over the point, turning each 9 into 0 and carrying. When every digit carries, a
  // leading "1" is added: "9.99" becomes "10.00".
  int i = static_cast<int>(s.size()) - 1;
  for (; i >= 0; --i) {
    if (s[static_cast<std::size_t>(i)] == '.') continue;
    if (s[static_cast<std::size_t>(i)] == '9') {
      s[static_cast<std::size_t>(i)] = '0';
    } else {
      ++s[static_cast<std::size_t>(i)];
      return s;
    }
  }
  return "1" + s;
}

// |value| to that many fraction digits, ties away from zero, as digits with a point when
// decimals > 0.
std::string RoundedFixed(double value, int decimals) {
  // Only the first dropped digit is checked, because the expansion is exact: a 5 there means half
  // or more. For example, 0.125 with 2 decimals keeps "0.12", then sees '5' and gives "0.13"; 2.5
  // with 0 decimals gives "3".
  const std::string exact = ExactDigits(value);
  const std::size_t point = exact.find('.');
  const std::size_t keep = point + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
  std::string kept = exact.substr(0, keep);
  const std::size_t next = decimals > 0 ? keep : point + 1;
  if (next < exact.size() && exact[next] >= '5') kept = IncrementDigits(kept);
  return kept;
}

// Zeros are stripped only when there is a point, so "1500" stays whole, while "2.50" becomes "2.5"
// and "3.00" becomes "3".
std::string DropTrailingZeros(std::string s) {
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Puts a comma before each digit that has a multiple of three digits after it: "1234567" becomes
// "1,234,567".
std::string GroupThousands(const std::string& digits) {
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return out;
}

// A plain decimal text as digits and a power of ten: "0.226" is 226 and 3.
struct ExactDecimal {
  // The sign is carried in digits, so scale is never negative.
  __int128 digits = 0;
  int scale = 0;
};

// Accepts leading blanks, one sign, digits and at most one point; "+1.50" gives 150 and 2.
// Trailing blanks, a second point, any other character, or text with no digit (such as "" or ".")
// give nullopt.
std::optional<ExactDecimal> ParseExactDecimal(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  ExactDecimal d;
  bool anyDigit = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      // Beyond 30 digits the text is no rate or weight anyone types.
      if (d.scale > 30 || d.digits > static_cast<__int128>(1) << 100) return std::nullopt;
      d.digits = d.digits * 10 + (c - '0');
      if (point) ++d.scale;
      anyDigit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (negative) d.digits = -d.digits;
  return d;
}

// Computes 10 to the n by repeated multiplication; n of zero or less gives 1.
__int128 PowerOfTen(int n) {
  __int128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Rate line n of the chart's rate category (regular numbering).
const std::string& RateText(const Settings& settings, int regularLine) {
  // Nonprofit rate lines sit kNonprofitRateOffset places after the regular lines of the same
  // number.
  return SettingText(settings.rates,
                     regularLine + (RegularRates(settings) ? 0 : kNonprofitRateOffset));
}

struct ChartRow {
  const char* kind;
  const char* category;
  // Column e matches entries[e] in ComputePostage.
  int lines[3];  // None, DBMC, DSCF
};

// Part D rows come in pairs: a per-piece row using the same rate line for every entry, and a "
// plus" per-pound row whose rate line changes with the entry. Other parts have one row per
// category. Codes that match no branch get no rows, so their chart has no lines and a total of 0.
std::vector<ChartRow> ChartRows(MailCode mailCode, bool partD) {
  if (partD) {
    if (IsNonautomation(mailCode)) {
      return {{"3/5 Nonautomation", kRateThreeFiveDigit, {29, 29, 29}},
              {"  plus", kRateThreeFiveDigit, {33, 37, 41}},
              {"Basic Nonautomation", kRateBasic, {28, 28, 28}},
              {"  plus", kRateBasic, {32, 36, 40}}};
    }
    if (IsAutomation(mailCode)) {
      return {{"3/5 Automation", kRateThreeFiveDigit, {31, 31, 31}},
              {"  plus", kRateThreeFiveDigit, {35, 39, 43}},
              {"Basic Automation", kRateBasic, {30, 30, 30}},
              {"  plus", kRateBasic, {34, 38, 42}}};
    }
    return {};
  }
  if (IsNonautomationOrUpgradableLetters(mailCode)) {
    return {{"3/5 Letter", kRateThreeFiveDigit, {2, 7, 12}},
            {"Basic Letter", kRateBasic, {1, 6, 11}}};
  }
  if (mailCode == MailCode::kRnaf) {
    return {{"3/5 Nonletter", kRateThreeFiveDigit, {17, 21, 25}},
            {"Basic Nonletter", kRateBasic, {16, 20, 24}}};
  }
  if (mailCode == MailCode::kRal) {
    return {{"5-Digit Letter", kRateFiveDigit, {5, 10, 15}},
            {"3-Digit Letter", kRateThreeDigit, {4, 9, 14}},
            {"Basic Letter", kRateBasic, {3, 8, 13}}};
  }
  if (mailCode == MailCode::kRaf) {
    return {{"3/5 Flat", kRateThreeFiveDigit, {19, 23, 27}},
            {"Basic Flat", kRateBasic, {18, 22, 26}}};
  }
  return {};
}

}  // namespace

// The kept digits run from the first nonzero digit, skipping the point, with the next digit
// deciding the round-up. For example, 1234.5678 to 5 digits keeps "1234.5" and rounds to "1234.6";
// 123456 to 3 digits keeps "123" and fills in "123000".
std::string FormatSignificant(double value, int digits) {
  if (value == 0) return "0";
  const std::string exact = ExactDigits(value);
  const std::size_t point = exact.find('.');
  std::size_t first = 0;
  while (first < exact.size() && (exact[first] == '0' || exact[first] == '.')) ++first;
  // Position of the last kept digit, counted in digits (the point skipped).
  std::size_t last = first;
  for (int kept = 1; kept < digits;) {
    ++last;
    if (last >= exact.size()) break;
    if (exact[last] != '.') ++kept;
  }
  std::string out = exact.substr(0, last + 1);
  std::size_t next = last + 1;
  if (next < exact.size() && exact[next] == '.') ++next;
  if (next < exact.size() && exact[next] >= '5') out = IncrementDigits(out);
  // Kept digits that end inside the whole part: the rest of it becomes zeros.
  if (last < point) out += std::string(point - last - 1, '0');
  out = DropTrailingZeros(out);
  return (value < 0 ? "-" : "") + out;
}

// The zero test stops a tiny negative value that rounds to nothing, such as -0.001 to 2 places,
// from printing "-$0.00". For example, 1234567.891 gives "$1,234,567.89".
std::string FormatMoney(double value, int decimals) {
  const std::string fixed = RoundedFixed(value, decimals);
  const std::size_t point = fixed.find('.');
  const std::string whole = fixed.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : fixed.substr(point);
  const bool zero = fixed.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero ? "-$" : "$") + GroupThousands(whole) + fraction;
}

// Takes eight significant digits, then cuts to six characters when the point falls within the
// first five places; for example, 12.345678 becomes "12.345".
std::string PoundsText(double pounds) {
  const std::string text = FormatSignificant(pounds, 8);
  const std::size_t point = text.find('.');
  const std::size_t cut =
      point == std::string::npos ? text.size() : std::max<std::size_t>(6, point + 1);
  return text.substr(0, cut);
}

// Drops the leading "$0" of a rate below one dollar: 0.1234 becomes ".1234".
std::string ApplicableRateText(double rate) { return FormatMoney(rate, 4).substr(2); }

// Rate "0.226" for 1000 pieces gives n = 22,600,000 and d = 1000, so 22600 cents, or 226.00. With
// a per-pound rate of "0.5" and a weight text of "3.2" for 10 pieces, n = 160,000 and d = 1600, so
// 100 cents.
float LineCharge(const std::string& rateText, int count, const std::string* pieceWeightText) {
  const auto rate = ParseExactDecimal(rateText);
  const auto weight = pieceWeightText ? ParseExactDecimal(*pieceWeightText)
                                      : std::optional<ExactDecimal>(ExactDecimal{1, 0});
  __int128 whole;
  bool upOneCent;
  if (rate && weight) {
    // v = rate x count x 100 (x weight / 16) as the fraction n / d.
    const __int128 n = rate->digits * weight->digits * count * 100;
    const __int128 d = PowerOfTen(rate->scale + weight->scale) * (pieceWeightText ? 16 : 1);
    whole = n / d;
    const __int128 rest = n % d;
    // A remainder of exactly half a cent, where 2 × rest equals d, stays down; only more than half
    // rounds up.
    upOneCent = rest > 0 && 2 * rest > d;
  } else {
    double quantity = count;
    if (pieceWeightText) quantity = StrToFloat(*pieceWeightText) * count / 16;
    const double v = StrToFloat(rateText) * quantity * 100;
    // The cast cuts v toward zero, and the fractional part left over decides the extra cent,
    // matching the exact branch.
    const double truncated = static_cast<double>(static_cast<long long>(v));
    whole = static_cast<long long>(v);
    upOneCent = v - truncated > 0.5;
  }
  // The whole cents as the nearest float.
  return static_cast<float>(static_cast<double>(whole + (upOneCent ? 1 : 0)) / 100);
}

// Computes (p - q) / r × 16, scaled by 10000, passed through Round and scaled back. For example, p
// = 0.5, q = 0.3 and r = 0.8 give 4.
double BreakEvenWeight(const Settings& settings) {
  const double p = StrToFloat(RateText(settings, 16));
  const double q = StrToFloat(RateText(settings, 28));
  const double r = StrToFloat(RateText(settings, 32));
  return static_cast<double>(Round(((p - q) / r * 16) * 10000)) / 10000;
}

// Part D needs a non-RUL code, a given piece weight and a weight above the break-even;
// ComputePostage then tests only the first character for 'D'.
std::string PartText(MailCode mailCode, const Settings& settings) {
  if (mailCode != MailCode::kRul && PieceWeightGiven(settings) &&
      PieceWeight(settings) > BreakEvenWeight(settings)) {
    return RegularRates(settings) ? "D. (Check \"Regular Rate Pieces\".)"
                                  : "D. (Check \"Nonprofit Rate Pieces\".)";
  }
  return IsAutomation(mailCode) ? "A." : "B.";
}

// A mixed-rate receptacle is split: MixedRatePieces gives the 3/5 share and every other category
// gets the rest. For example, count 200 with n 150 adds 150 to a 3/5 row and 50 to a basic row.
// With fiveAndThreeAs35, 5-digit and 3-digit receptacles count on 3/5 rows.
int ChartCount(const SortTables& sort, const std::string& category, const std::string& entry,
               bool fiveAndThreeAs35) {
  int count = 0;
  for (int k = 1; k < sort.nextOutput; ++k) {
    const Receptacle& r = sort.outputs.at(static_cast<std::size_t>(k));
    if (r.entry != entry) continue;
    const bool threeFive = category == kRateThreeFiveDigit;
    if (r.rate == category || (threeFive && fiveAndThreeAs35 &&
                               (r.rate == kRateFiveDigit || r.rate == kRateThreeDigit))) {
      count += r.count;
    } else if (IsMixedRate(r.rate)) {
      const int n = MixedRatePieces(r.rate);
      count += threeFive ? n : r.count - n;
    }
  }
  return count;
}

Postage ComputePostage(const SortTables& sort, const PieceStore& pieces, const Settings& settings) {
  const MailCode code = sort.mailCode;
  Postage p;
  p.processingCategory = code == MailCode::kRnaf  ? "Flats (DMM C050)"
                         : code == MailCode::kRaf ? "Automation Flats (DMM C820)"
                                                  : "Letters (DMM C050)";
  p.preparedUnder = code == MailCode::kRul   ? "M610 (Upgradable letters)"
                    : code == MailCode::kRal ? "M810 (Automation letters)"
                    : code == MailCode::kRaf ? "M820 (Automation flats)"
                                             : "M610 (Letters, flats, parcels)";
  p.formLine = RegularRates(settings)
                   ? "(Permit imprint mailers use Form 3602-R. Meter or precanceled "
                     "stamp mailers use Form 3602-PR.)"
                   : "(Permit imprint mailers use Form 3602-N. Meter or precanceled "
                     "stamp mailers use Form 3602-PN.)";
  const bool weightGiven = PieceWeightGiven(settings);
  if (!IsFlats(code)) {
    p.sackingBasis = "(leave blank - not a sacked mailing)";
  } else {
    p.sackingBasis = weightGiven && PieceWeight(settings) > 1.92
                         ? "15 lbs."
                         : "125 pcs.";
  }
  // Only pieces that passed the zip checks are priced.
  p.pieces = pieces.piecesRead - pieces.piecesRejected;
  p.partText = PartText(code, settings);
  const bool partD = p.partText[0] == 'D';
  const std::string* weightText = nullptr;
  if (partD) {
    weightText = &SettingText(settings.mailType, mailtype::kPcWt);
    // The piece weight times the piece count, divided by 16, is given to 5 significant digits.
    p.totalWeight = FormatSignificant(StrToFloat(*weightText) * p.pieces / 16, 5);
  }
  // The order matches each ChartRow's lines columns.
  const char* entries[3] = {kEntryNone, kEntryDbmc, kEntryDscf};
  const std::vector<ChartRow> rows = ChartRows(code, partD);
  for (int e = 0; e < 3; ++e) {
    // Within each entry, only the first row is not marked continued.
    bool continued = false;
    for (const ChartRow& row : rows) {
      PostageLine line;
      line.entry = entries[e];
      line.continued = continued;
      continued = true;
      line.kind = row.kind;
      line.rateText = RateText(settings, row.lines[e]);
      const int count = ChartCount(sort, row.category, line.entry, partD && code == MailCode::kRal);
      const bool poundLine = line.kind == "  plus";
      if (poundLine) {
        // Plus rows occur only among the part D rows, where weightText has been set, so the
        // dereference has a target.
        line.quantityText = PoundsText(StrToFloat(*weightText) * count / 16);
      } else {
        line.quantityText = IntToStr(count);
      }
      line.charge = LineCharge(line.rateText, count, poundLine ? weightText : nullptr);
      p.total += line.charge;
      p.lines.push_back(line);
    }
  }
  if (partD) {
    // No pieces left after rejection: there is nothing to share the total, so no rate.
    const double rate = p.pieces > 0 ? static_cast<double>(p.total) / p.pieces : 0.0;
    p.applicableRate = ApplicableRateText(rate);
  }
  return p;
}

}  // namespace corvant
