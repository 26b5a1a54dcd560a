/*
 * Tests the postage figures from formatting up to the whole statement. The cases cover
 * significant-digit and dollar formatting that ignores the user's locale, the pound and
 * applicable-rate texts, per-line charges rounded to cents, the break-even weight that decides
 * between piece and pound rates, how trays are counted per chart row, and the full ComputePostage
 * result. ShippedRates builds Settings around the real rates table, Trays builds SortTables from
 * receptacle lists, and Pieces fills a PieceStore. Each case can then vary only the mail code,
 * weight and counts.
 */
#include "print/postage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <iostream>
#include <locale>
#include <string>
#include <vector>

#include "common/convert.h"

namespace corvant {

// Lets gtest show a failing PostageLine as {entry|kind|rate|quantity|charge}, with "+" after the
// entry on continued lines. It sits in corvant so argument-dependent lookup finds it.
void PrintTo(const PostageLine& l, std::ostream* os) {
  *os << "{" << l.entry << (l.continued ? "+" : "") << "|" << l.kind << "|" << l.rateText << "|"
      << l.quantityText << "|" << l.charge << "}";
}

namespace {

// Ties are judged on the double's exact value. 218.125 is exact and rounds up, while 3.3 * 492 /
// 16 is stored just below 101.475 and rounds down.
TEST(PostageFormatTest, SignificantDigitsRoundTiesAwayOnTheExactDouble) {
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {218.125, 5, "218.13"},         // an exact tie goes up
      {3.3 * 492 / 16, 5, "101.47"},  // 101.47499... in double: no tie
      {196.0, 5, "196"},              // trailing zeros and point dropped
      {218.75, 5, "218.75"},
      {2187.5, 5, "2187.5"},
      {99999.5, 5, "100000"},  // the carry adds a digit
      {123456.0, 5, "123460"},
      {1.0 / 3, 5, "0.33333"},
      {0.0123456, 5, "0.012346"},
      {0.0, 5, "0"},
      {2187.5, 8, "2187.5"},
      {1234.56789, 8, "1234.5679"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSignificant(c.value, c.digits), c.text) << c.value << " " << c.digits;
  }
}

// Expects a dollar sign, comma thousands separators and a fixed number of decimals. A float such
// as 40.14f is widened to about 40.1399994 and still gives $40.14.
TEST(PostageFormatTest, MoneyInTheUsLayout) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {218.125, 2, "$218.13"},
      {0.0, 2, "$0.00"},
      {1234.5, 2, "$1,234.50"},
      {1234567.891, 2, "$1,234,567.89"},
      {999.995, 2, "$1,000.00"},  // 999.99499... in double
      {static_cast<double>(40.14f), 2, "$40.14"},
      {0.28125, 4, "$0.2813"},
      {0.0, 4, "$0.0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMoney(c.value, c.decimals), c.text) << c.value;
  }
}

// A European layout for C++ streams: decimal comma, points between thousands, euros.
struct CommaNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
// Like CommaNumbers, makes any money formatting through the global C++ locale show commas, points
// and EUR, so a leak into the figures would show.
struct EuroMoney : std::moneypunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_curr_symbol() const override { return "EUR"; }
};

TEST(PostageFormatTest, FiguresKeepTheUsLayoutUnderAnotherLocale) {
  // The desktop program runs in the user's locale (for its dates); the figures must not follow.
  const std::locale before = std::locale::global(
      std::locale(std::locale(std::locale::classic(), new CommaNumbers), new EuroMoney));
  // Copies the current LC_NUMERIC name before changing it, because a later setlocale call may
  // overwrite the returned string.
  const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
  // Either locale may be missing on the machine; commaC records whether the C-level half of the
  // check actually ran.
  const bool commaC =
      std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  EXPECT_EQ(FormatMoney(1234.5, 2), "$1,234.50");
  EXPECT_EQ(FormatMoney(0.28125, 4), "$0.2813");
  EXPECT_EQ(FormatSignificant(218.125, 5), "218.13");
  EXPECT_EQ(PoundsText(2187.5), "2187.5");
  // Restores both the C and the C++ locale so the tests that follow run in the classic layout.
  std::setlocale(LC_NUMERIC, cBefore.c_str());
  std::locale::global(before);
  if (!commaC) std::cout << "(no C locale with a decimal comma installed; C++ locale only)\n";
}

// PoundsText shortens its text to six characters unless the point lies later, as in 123456.78,
// where the text ends just after the point. ApplicableRateText gives four decimals without a
// leading zero, and 0.28125 rounds up to .2813.
TEST(PostageFormatTest, PoundsAndApplicableRate) {
  EXPECT_EQ(PoundsText(218.75), "218.75");
  EXPECT_EQ(PoundsText(2187.5), "2187.5");
  EXPECT_EQ(PoundsText(141.0), "141");
  EXPECT_EQ(PoundsText(3.3 * 7 / 16), "1.4437");  // 1.4437500 cut to six characters
  // A point beyond the sixth character: the text is cut just after it.
  EXPECT_EQ(PoundsText(123456.78), "123456.");
  EXPECT_EQ(PoundsText(12345678.0), "12345678");  // a long whole number keeps its digits
  EXPECT_EQ(ApplicableRateText(0.28125), ".2813");
  EXPECT_EQ(ApplicableRateText(240.74f / 980.0), ".2457");
  EXPECT_EQ(ApplicableRateText(0.0), ".0000");
}

TEST(LineChargeTest, CutToCentsAndAHalfCentDropped) {
  struct Case {
    const char* rate;
    int count;
    const char* weight;  // pound lines only
    float charge;
  };
  const Case cases[] = {
      {"0.226", 43, nullptr, 9.72f},    // v = 971.8
      {"0.226", 45, nullptr, 10.17f},   // v = 1017.0
      {"0.217", 185, nullptr, 40.14f},  // v = 4014.5 exactly (4014.5000000000005 in doubles)
      {"0.101", 25, nullptr, 2.52f},    // v = 252.5 exactly (252.50000000000003 in doubles)
      {"0.101", 705, nullptr, 71.2f},   // 71.205
      {"0.677", 705, "3.2", 95.46f},    // 141 pounds
      {"0.01", 8, "1", 0.0f},           // half a pound at a cent: half a cent
      {"0.01", 9, "1", 0.01f},          // 0.5625 cent
      {"2.26e-1", 43, nullptr, 9.72f},  // exponent form through doubles
      {"0.237", 0, nullptr, 0.0f},
  };
  for (const auto& c : cases) {
    // The weight string must outlive the call because LineCharge takes a pointer. A null pointer
    // marks a piece line.
    const std::string weight = c.weight ? c.weight : "";
    EXPECT_FLOAT_EQ(LineCharge(c.rate, c.count, c.weight ? &weight : nullptr), c.charge)
        << c.rate << " x " << c.count;
  }
  // An unparsable rate text throws ConversionError instead of giving zero.
  EXPECT_THROW(LineCharge("abc", 3, nullptr), ConversionError);
}

// The shipped rates: the break-even weight is (0.296 - 0.172) / 0.677 x 16 = 2.9306 ounces
// (regular), (0.172 - 0.100) / 0.393 x 16 = 2.9313 (nonprofit).
Settings ShippedRates(const char* mailType, const char* regNon, const char* weightGiven,
                      const char* weight) {
  Settings s;
  // Only the second, third, fifth and sixth fields vary: the mail type, the regular/nonprofit
  // flag, whether a weight is given, and the piece weight in ounces.
  s.mailType = {"", mailType, regNon, "0", weightGiven, weight, "376", "500"};
  // Later tests read rates from this file by line index; see rateLine below.
  s.rates = TextList::ReadFile(CORVANT_SOURCE_DIR "/tables/rates.dat");
  return s;
}

// Pound rates (part D) need all three conditions: a given weight, a weight strictly above the
// break-even for the regular or nonprofit setting, and a mail code other than RUL. Otherwise RAL
// and RAF give part A, and RNAL, RNAF and RUL give part B. For example, 2.9307 ounces passes the
// regular break-even of 2.9306 but not the nonprofit 2.9313.
TEST(PartTextTest, PiecePoundRatesOnlyAboveTheBreakEvenWeight) {
  EXPECT_DOUBLE_EQ(BreakEvenWeight(ShippedRates("0", "0", "1", "3")), 2.9306);
  EXPECT_DOUBLE_EQ(BreakEvenWeight(ShippedRates("0", "1", "1", "3")), 2.9313);
  struct Case {
    const char* mailCode;
    const char* regNon;
    const char* weightGiven;
    const char* weight;
    const char* part;
  };
  const Case cases[] = {
      {"RNAL", "0", "1", "3.2", "D. (Check \"Regular Rate Pieces\".)"},
      {"RAF", "1", "1", "3.2", "D. (Check \"Nonprofit Rate Pieces\".)"},
      {"RNAL", "0", "1", "2.9306", "B."},  // must be strictly above
      {"RNAL", "0", "1", "2.9307", "D. (Check \"Regular Rate Pieces\".)"},
      {"RNAL", "1", "1", "2.9307", "B."},
      {"RAL", "0", "0", "9", "A."},  // weight not given: never by the pound
      {"RAF", "0", "1", "1", "A."},
      {"RNAF", "0", "0", "", "B."},
      {"RUL", "0", "1", "3.2", "B."},  // upgradable letters are never charged by the pound
  };
  for (const auto& c : cases) {
    // Only the regular/nonprofit flag and the weight vary here; the mail type stays "0".
    const Settings s = ShippedRates("0", c.regNon, c.weightGiven, c.weight);
    EXPECT_EQ(PartText(MailCodeFromText(c.mailCode).value(), s), c.part)
        << c.mailCode << " " << c.weight;
  }
}

SortTables Trays(std::initializer_list<Receptacle> receptacles, const char* mailCode) {
  SortTables sort;
  sort.mailCode = MailCodeFromText(mailCode).value();
  for (const auto& r : receptacles) sort.outputs.push_back(r);
  // Setting nextOutput to the count marks every listed receptacle as used.
  sort.nextOutput = static_cast<int>(sort.outputs.size());
  return sort;
}

// The Mixed12 tray of 30 sends 12 pieces to the 3/5-Digit row and its remaining 18 to whichever
// other row is asked for, so Basic gets 18 and 5-Digit gets 7 + 18. Rows also match on entry:
// Basic/DBMC counts only the DBMC tray, and DSCF has none. With the last argument true, the
// 3/5-Digit row also takes the 5-Digit and 3-Digit trays: 112 + 7 + 9.
TEST(ChartCountTest, MixedSplitsAndEntryGroups) {
  const SortTables sort = Trays({{30, "A", "None", "Mixed12"},
                                 {100, "B", "None", "3/5-Digit"},
                                 {40, "C", "DBMC", "Basic"},
                                 {7, "D", "None", "5-Digit"},
                                 {9, "E", "None", "3-Digit"}},
                                "RAF");
  EXPECT_EQ(ChartCount(sort, "3/5-Digit", "None", false), 112);
  EXPECT_EQ(ChartCount(sort, "Basic", "None", false), 18);
  EXPECT_EQ(ChartCount(sort, "Basic", "DBMC", false), 40);
  EXPECT_EQ(ChartCount(sort, "3/5-Digit", "DSCF", false), 0);
  EXPECT_EQ(ChartCount(sort, "5-Digit", "None", false), 7 + 18);  // Mixed rest, as any other
  EXPECT_EQ(ChartCount(sort, "3/5-Digit", "None", true), 112 + 7 + 9);
}

// Only the read and rejected counts are set; the mailed pieces are read minus rejected, so 500 and
// 8 give 492.
PieceStore Pieces(int read, int rejected) {
  PieceStore p;
  p.piecesRead = read;
  p.piecesRejected = rejected;
  return p;
}

TEST(ComputePostageTest, AutomationLettersByThePoundCountFiveAndThreeDigitTraysAsThreeFive) {
  const SortTables sort = Trays({{400, "A", "None", "5-Digit"},
                                 {300, "B", "None", "3-Digit"},
                                 {200, "C", "None", "Basic"},
                                 {100, "D", "DBMC", "5-Digit"}},
                                "RAL");
  const Postage p = ComputePostage(sort, Pieces(1000, 0), ShippedRates("2", "0", "1", "3.5"));
  EXPECT_EQ(p.partText, "D. (Check \"Regular Rate Pieces\".)");
  EXPECT_EQ(p.totalWeight, "218.75");
  ASSERT_EQ(p.lines.size(), 12u);
  const std::vector<PostageLine> none(p.lines.begin(), p.lines.begin() + 4);
  const std::vector<PostageLine> expected = {
      {"None", false, "3/5 Automation", "0.101", "700", 70.7f},
      {"None", true, "  plus", "0.677", "153.12", 103.67f},  // 153.125 pounds, v = 10366.5625
      {"None", true, "Basic Automation", "0.134", "200", 26.8f},
      {"None", true, "  plus", "0.677", "43.75", 29.62f},  // v = 2961.875
  };
  EXPECT_EQ(none, expected);
  EXPECT_EQ(p.lines[4], (PostageLine{"DBMC", false, "3/5 Automation", "0.101", "100", 10.1f}));
  EXPECT_EQ(p.lines[5].rateText, "0.581");
  EXPECT_EQ(p.lines[8].entry, "DSCF");
  // 100 DBMC pieces × 3.5 / 16 = 21.875 pounds, × 0.581 = 12.709375, which rounds to 12.71.
  EXPECT_EQ(p.lines[5].quantityText, "21.875");
  EXPECT_FLOAT_EQ(p.lines[5].charge, 12.71f);  // 12.709375
  EXPECT_FLOAT_EQ(p.total, 70.7f + 103.67f + 26.8f + 29.62f + 10.1f + 12.71f);
  // The applicable rate is the float total divided by all 1000 pieces, in the ApplicableRateText
  // layout.
  EXPECT_EQ(p.applicableRate, ApplicableRateText(static_cast<double>(p.total) / 1000));
}

// The total weight is pieces × ounces / 16 in PoundsText form. 10000 × 3.5 / 16 = 2187.5 and 492 ×
// 3.3 / 16 ≈ 101.475, which shortens to "101.47".
TEST(ComputePostageTest, TotalWeightFigures) {
  const SortTables sort = Trays({{10000, "A", "None", "3/5-Digit"}}, "RNAF");
  const Postage tenThousand =
      ComputePostage(sort, Pieces(10000, 0), ShippedRates("0", "0", "1", "3.5"));
  EXPECT_EQ(tenThousand.totalWeight, "2187.5");
  EXPECT_EQ(tenThousand.lines[1].kind, "  plus");
  EXPECT_EQ(tenThousand.lines[1].quantityText, "2187.5");
  const SortTables thousand = Trays({{1000, "A", "None", "3/5-Digit"}}, "RNAF");
  const Postage p = ComputePostage(thousand, Pieces(1000, 0), ShippedRates("0", "0", "1", "3.5"));
  EXPECT_EQ(p.totalWeight, "218.75");
  EXPECT_EQ(p.lines[1].quantityText, "218.75");
  // An exact float comparison: the charge must be exactly the float nearest 148.09.
  EXPECT_EQ(p.lines[1].charge, 148.09f);  // 218.75 x 0.677 = 148.09375
  EXPECT_EQ(ComputePostage(sort, Pieces(500, 8), ShippedRates("0", "0", "1", "3.3")).totalWeight,
            "101.47");
  // Without a weight the part is B, and the weight and applicable-rate texts stay empty, but the
  // piece count is still read minus rejected.
  const Postage notGiven = ComputePostage(sort, Pieces(500, 8), ShippedRates("0", "0", "0", ""));
  EXPECT_EQ(notGiven.partText, "B.");
  EXPECT_EQ(notGiven.totalWeight, "");
  EXPECT_EQ(notGiven.applicableRate, "");
  EXPECT_EQ(notGiven.pieces, 492);
}

// With no pieces left the rate text is ".0000" and the weight "0"; the zero count must not fail
// the division.
TEST(ComputePostageTest, NoPiecesLeftGivesARateOfNothing) {
  const SortTables sort = Trays({}, "RNAL");
  const Postage p = ComputePostage(sort, Pieces(5, 5), ShippedRates("0", "0", "1", "3.2"));
  EXPECT_EQ(p.partText[0], 'D');
  EXPECT_EQ(p.pieces, 0);
  EXPECT_EQ(p.applicableRate, ".0000");
  EXPECT_EQ(p.totalWeight, "0");
}

// Each mail code fixes the processing category, the DMM section, the sacking basis and the kinds
// of lines in the None group. For RNAF, sacking switches from "125 pcs." at 1.92 ounces (125
// pieces weigh exactly 15 pounds) to "15 lbs." at 2.0 ounces. rateLine is the line of the regular
// rate in the rates table.
TEST(ComputePostageTest, TextsByMailCategoryAndSackingBasis) {
  struct Case {
    const char* mailCode;
    const char* weightGiven;
    const char* weight;
    const char* category;
    const char* dmm;
    const char* sacking;
    std::vector<const char*> kinds;  // of the None group
    int rateLine;                    // of its first line
  };
  const Case cases[] = {
      {"RNAL",
       "0",
       "",
       "Letters (DMM C050)",
       "M610 (Letters, flats, parcels)",
       "(leave blank - not a sacked mailing)",
       {"3/5 Letter", "Basic Letter"},
       2},
      {"RUL",
       "1",
       "3.2",
       "Letters (DMM C050)",
       "M610 (Upgradable letters)",
       "(leave blank - not a sacked mailing)",
       {"3/5 Letter", "Basic Letter"},
       2},
      {"RAL",
       "0",
       "",
       "Letters (DMM C050)",
       "M810 (Automation letters)",
       "(leave blank - not a sacked mailing)",
       {"5-Digit Letter", "3-Digit Letter", "Basic Letter"},
       5},
      {"RNAF",
       "1",
       "2.0",
       "Flats (DMM C050)",
       "M610 (Letters, flats, parcels)",
       "15 lbs.",
       {"3/5 Nonletter", "Basic Nonletter"},
       17},
      {"RNAF",
       "1",
       "1.92",
       "Flats (DMM C050)",
       "M610 (Letters, flats, parcels)",
       "125 pcs.",
       {"3/5 Nonletter", "Basic Nonletter"},
       17},
      {"RAF",
       "0",
       "",
       "Automation Flats (DMM C820)",
       "M820 (Automation flats)",
       "125 pcs.",
       {"3/5 Flat", "Basic Flat"},
       19},
      {"RNAF",
       "1",
       "3.2",
       "Flats (DMM C050)",
       "M610 (Letters, flats, parcels)",
       "15 lbs.",
       {"3/5 Nonautomation", "  plus", "Basic Nonautomation", "  plus"},
       29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + c.weight);
    // A single Basic tray of 250 pieces, with every case on the nonprofit setting.
    const SortTables sort = Trays({{250, "A", "None", "Basic"}}, c.mailCode);
    const Settings s = ShippedRates("0", "1", c.weightGiven, c.weight);
    const Postage p = ComputePostage(sort, Pieces(250, 0), s);
    EXPECT_EQ(p.processingCategory, c.category);
    EXPECT_EQ(p.preparedUnder, c.dmm);
    EXPECT_EQ(p.sackingBasis, c.sacking);
    EXPECT_EQ(p.formLine,
              "(Permit imprint mailers use Form 3602-N. Meter or precanceled stamp mailers use "
              "Form 3602-PN.)");
    // Three entry groups, each with as many lines as the None group.
    ASSERT_EQ(p.lines.size(), 3 * c.kinds.size());
    for (std::size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(p.lines[i].kind, c.kinds[i]);
    // Nonprofit rates stand 43 lines further on.
    EXPECT_EQ(p.lines[0].rateText, s.rates[c.rateLine + 43]);
  }
}

}  // namespace
}  // namespace corvant
