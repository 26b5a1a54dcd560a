/*
 * Checks the presort lookups against the fixture network. These are the entry discount per level
 * and entry kind, the city of a zip from the pieces, scheme keys, the flats receptacle minimum,
 * the mailer prefix, and container labels. Each case builds a fresh PresortFixture, so mailer and
 * table edits never carry over to the next case.
 */
#include "presort/lookups.h"

#include <gtest/gtest.h>

#include "common/convert.h"
#include "fixture_network.h"
#include "presort/presort_error.h"

namespace corvant {
namespace {

struct EntryCase {
  const char* send;
  const char* mailerZip;
  ReceptacleLevel level;
  const char* prefix;
  const char* expected;
};

// Send codes follow the case comments: "0" for a local carrier station, "-1" when no button is
// chosen, "1" for SCF entry and "2" for BMC entry. The prefix may be unpadded, as "17" shows.
TEST(EntryDiscountTest, EachEntryKindAndLevel) {
  using L = ReceptacleLevel;
  const EntryCase cases[] = {
      // Local carrier station, or no button chosen: never a discount.
      {"0", "01201", L::kFiveDigit, "012", "None"},
      {"-1", "01201", L::kThreeDigit, "012", "None"},
      // BMC entry: every level whose prefix shares the mailer's BMC.
      {"2", "01201", L::kFiveDigit, "012", "DBMC"},
      {"2", "01201", L::kFiveDigit, "17", "DBMC"},
      {"2", "01201", L::kScheme, "015", "DBMC"},
      {"2", "01201", L::kAdc, "013", "DBMC"},
      {"2", "01201", L::kAadc, "014", "DBMC"},
      {"2", "01201", L::kFiveDigit, "900", "None"},
      {"2", "01201", L::kThreeDigit, "005", "None"},
      {"2", "90001", L::kFiveDigit, "900", "DBMC"},
      {"2", "90001", L::kFiveDigit, "012", "None"},
      // SCF entry: only the mailer's own SCF, never at ADC or AADC level.
      {"1", "01201", L::kFiveDigit, "013", "DSCF"},
      {"1", "01201", L::kThreeDigit, "012", "DSCF"},
      {"1", "01201", L::kScheme, "015", "None"},
      {"1", "01201", L::kAdc, "012", "None"},
      {"1", "01201", L::kAadc, "012", "None"},
      {"1", "01201", L::kFiveDigit, "014", "None"},
      {"1", "01501", L::kScheme, "015", "DSCF"},
      {"1", "01501", L::kThreeDigit, "017", "DSCF"},
      // A one-prefix SCF carries a negative value: no discount even inside it.
      {"1", "01401", L::kFiveDigit, "014", "None"},
      {"1", "00501", L::kFiveDigit, "005", "None"},
      // The mixed level never earns the SCF discount.
      {"1", "01201", L::kMixed, "", "None"},
      {"0", "01201", L::kMixed, "", "None"},
  };
  for (const EntryCase& c : cases) {
    PresortFixture f("RNAL");
    SetMailer(f.settings, c.mailerZip, c.send);
    // The level is printed as a number, so a failing case can be matched to its row.
    EXPECT_EQ(EntryDiscount(f.Context(), c.level, c.prefix), c.expected)
        << c.send << " " << c.mailerZip << " " << static_cast<int>(c.level) << " " << c.prefix;
  }
}

// A mixed receptacle (number 2, being made) with containers 1 and 3; container 2 sits in
// receptacle 1 and must not count.
struct MixedCase {
  const char* name;
  std::vector<ZipRow> extraRows;
  const char* expected;
};

// Receptacle 2 is the mixed one being made and holds containers 1 and 3. Only rows whose container
// points at receptacle 2 decide DBMC, so an outside row in container 3 or 1 gives None. An outside
// row in container 2 (receptacle 1), one marked -1, or one still at 0 changes nothing. 501 is
// outside because prefix 005 lies in BMC 2.
TEST(EntryDiscountTest, MixedReceptacleNeedsEveryRowInTheMailersBmc) {
  const MixedCase cases[] = {
      {"all rows inside", {}, "DBMC"},
      {"one row outside in a mixed container", {{90001, 3, 3}}, "None"},
      {"outside row in another receptacle", {{90001, 3, 2}}, "DBMC"},
      {"outside row marked too small", {{90001, 3, -1}}, "DBMC"},
      {"outside row not placed", {{90001, 3, 0}}, "DBMC"},
      {"outside row in the first container", {{501, 2, 1}}, "None"},
  };
  for (const MixedCase& c : cases) {
    PresortFixture f("RAL");
    SetMailer(f.settings, "01201", "2");
    SortTables& s = f.sort;
    s.containers.push_back({20, "3D 012", 2});
    s.containers.push_back({150, "5D 90001", 1});
    s.containers.push_back({15, "AA 1", 2});
    // nextContainer counts the placeholder, so three containers make it 4.
    s.nextContainer = 4;
    s.outputs.push_back({150, "LOS ANGELES CA 90001", "None", "5-Digit"});
    s.nextOutput = 2;
    s.zipRows.push_back({1201, 20, 1});
    s.zipRows.push_back({90001, 150, 2});
    s.zipRows.push_back({1501, 15, 3});
    for (const ZipRow& r : c.extraRows) s.zipRows.push_back(r);
    s.zipRowCount = static_cast<int>(s.zipRows.size()) - 1;
    EXPECT_EQ(EntryDiscount(f.Context(), ReceptacleLevel::kMixed, ""), c.expected) << c.name;
  }
}

// Flagged and rejected pieces are skipped, and the first exact piece of a zip supplies the city,
// upper-cased. So 1234 gives LEE MA, not LENOX MA or WRONG MA. A zip without pieces, or whose
// piece has no city, gives an empty string. CityIndex must agree with the scanning CityOfZip on
// every case.
TEST(CityOfZipTest, FirstExactPieceWinsAndFlaggedOrRejectedPiecesAreSkipped) {
  PresortFixture f("RNAL");
  f.AddPieces(301234, 1, "WRONG MA");    // questionable piece of the same zip
  f.AddPieces(-1234, 1, "REJECTED MA");  // rejected piece
  f.AddPieces(1301, 1, "springfield ma");
  f.AddPieces(1234, 1, "Lee MA");
  f.AddPieces(1234, 1, "LENOX MA");
  f.AddPieces(90001, 1, "");
  const struct {
    int zip;
    const char* expected;
  } cases[] = {{1234, "LEE MA"}, {1301, "SPRINGFIELD MA"}, {1235, ""}, {90001, ""}, {501, ""}};
  const CityIndex index(f.pieces);
  for (const auto& c : cases) {
    EXPECT_EQ(CityOfZip(f.pieces, c.zip), c.expected) << c.zip;
    EXPECT_EQ(index.CityOfZip(c.zip), c.expected) << c.zip;
  }
}

// A prefix in a scheme maps to the scheme's code even when unpadded. A lone prefix is returned
// exactly as given, padding included.
TEST(SchemeKeyTest, SchemesMapToTheirCodeAndLoneAreasToThemselves) {
  const PostalTables t = FixtureNetwork();
  const struct {
    const char* prefix;
    const char* expected;
  } cases[] = {
      {"015", "015"}, {"016", "015"}, {"16", "015"},   // the scheme of 015 and 016
      {"012", "012"}, {"12", "12"},   {"900", "900"},  // lone areas are their own key
  };
  for (const auto& c : cases) EXPECT_EQ(SchemeKey(t, c.prefix), c.expected) << c.prefix;
}

// A list line holding just the prefix makes the prefix its own key. A line lacking the code before
// "**", or with a malformed code, ends the sort with PresortError.
TEST(SchemeKeyTest, ListLineEqualToThePrefixAndLinesWithoutCode) {
  PostalTables t = FixtureNetwork();
  t.Table(PostalTable::SchemeList)[1] = "016";
  EXPECT_EQ(SchemeKey(t, "016"), "016");
  t.Table(PostalTable::SchemeList)[1] = "WORCESTER MA 015";
  try {
    SchemeKey(t, "016");
    ADD_FAILURE() << "a scheme line without \"**\" must end the sort";
  } catch (const PresortError& e) {
    EXPECT_STREQ(e.what(),
                 "Line 1 of tdsclist.dat holds the scheme label \"WORCESTER MA 015\" without its "
                 "3-digit code before \"**\"; Corvant cannot sort with it.");
  }
  t.Table(PostalTable::SchemeList)[1] = "15**X";
  EXPECT_THROW(SchemeKey(t, "016"), PresortError);
}

// With wtMin 0 the minimum is 125 whatever the weight. With wtMin 1 it falls as the weight rises
// (2 gives 120, 2.5 gives 96, 16 gives 15) and never exceeds 125, which both 1.91 and 1.92 reach.
TEST(FlatsReceptacleMinimumTest, WeightRule) {
  const struct {
    const char* wtMin;
    const char* weight;
    int expected;
  } cases[] = {
      {"0", "3.2", 125}, {"1", "3.2", 75}, {"1", "1.5", 125}, {"1", "1.92", 125},
      {"1", "2", 120},   {"1", "2.5", 96}, {"1", "16", 15},   {"1", "1.91", 125},
  };
  for (const auto& c : cases) {
    Settings s = FixtureSettings("RNAF");
    s.mailType[mailtype::kWtMin] = c.wtMin;
    s.mailType[mailtype::kPcWt] = c.weight;
    EXPECT_EQ(FlatsReceptacleMinimum(s), c.expected) << c.wtMin << " " << c.weight;
  }
}

// Both readings agree on padded zips. A non-numeric zip throws ConversionError instead of giving a
// prefix.
TEST(MailerPrefixTest, ZipDividedByHundredAndFirstThreeCharacters) {
  Settings s = FixtureSettings("RNAL");
  SetMailer(s, "00501", "0");
  EXPECT_EQ(MailerPrefix(s), 5);
  EXPECT_EQ(MailerZipHead(s), 5);
  SetMailer(s, "90001", "0");
  EXPECT_EQ(MailerPrefix(s), 900);
  EXPECT_EQ(MailerZipHead(s), 900);
  SetMailer(s, "ABCDE", "0");
  EXPECT_THROW(MailerPrefix(s), ConversionError);
}

// Keys are zero-padded to 5 or 3 digits. LabelPrefix reads the three characters after the kind, so
// a label without digits there throws.
TEST(LabelTest, PaddedKeysAndPrefixCharacters) {
  EXPECT_EQ(FiveDigitLabel(501), "5D 00501");
  EXPECT_EQ(ThreeDigitLabel(5), "3D 005");
  EXPECT_EQ(LabelPrefix("5D 00501"), 5);
  EXPECT_EQ(LabelPrefix("3D 900"), 900);
  EXPECT_EQ(LabelPrefixText("5D 01234"), "012");
  EXPECT_THROW(LabelPrefix("MA"), ConversionError);
}

}  // namespace
}  // namespace corvant
