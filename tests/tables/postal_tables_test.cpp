/*
 * Tests PostalTables and its helpers. PrefixListText writes a label's prefixes from a chart as
 * zero-padded runs, plus a list of the prefixes stored negated. SplitLabelText and JoinLabelText
 * convert between star-separated label text and LabelParts. The lookups go from a prefix through a
 * chart to a label list, and state lookups consult the exceptions list first. The last tests pin
 * the table files, kinds and the saved file layout.
 */
#include "tables/postal_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/chart.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

struct PrefixCase {
  const char* name;
  std::map<int, int> values;
  int label;
  std::string prefixes;
  std::string unique;
};

class PrefixListTextTest : public testing::TestWithParam<PrefixCase> {};

// Each case is run with the unique flag on and again with it off, where the prefix text must stay
// the same.
TEST_P(PrefixListTextTest, RunsAndUniquePrefixes) {
  const PrefixCase& c = GetParam();
  PrefixTexts texts = PrefixListText(ChartOf(c.values), c.label, true);
  EXPECT_EQ(texts.prefixes, c.prefixes);
  EXPECT_EQ(texts.unique, c.unique);
  // Without the flag the second text is not produced.
  PrefixTexts plain = PrefixListText(ChartOf(c.values), c.label, false);
  EXPECT_EQ(plain.prefixes, c.prefixes);
  EXPECT_EQ(plain.unique, "");
}

// In the first case label 5 holds 1, 2, 3, 7, 10 and, negated, 9. Sign is ignored for runs, so 9
// and 10 form "009-010" and 9 alone goes to the unique text. Prefixes 4 and 8 of other labels
// break the runs. Two adjacent prefixes still form a run ("998-999").
INSTANTIATE_TEST_SUITE_P(
    Labels, PrefixListTextTest,
    testing::Values(
        PrefixCase{"Example",
                   {{1, 5}, {2, 5}, {3, 5}, {7, 5}, {10, 5}, {9, -5}, {4, 6}, {8, 4}},
                   5,
                   "001-003, 007, 009-010",
                   "009"},
        PrefixCase{"RunOfTwoAtTheTop", {{998, 3}, {999, 3}}, 3, "998-999", ""},
        PrefixCase{"TopPrefixAlone", {{997, 4}, {999, 3}}, 3, "999", ""},
        PrefixCase{"NegativeTopEndingARun", {{997, 2}, {998, 2}, {999, -2}}, 2, "997-999", "999"},
        PrefixCase{"NoPrefixes", {{1, 1}, {999, 1}}, 2, "", ""},
        PrefixCase{"SeveralUnique",
                   {{5, -7}, {6, -7}, {12, 7}, {13, -7}},
                   7,
                   "005-006, 012-013",
                   "005, 006, 013"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
  const char* text;
  LabelParts parts;
};

// Part 1 follows a single star and part 2 follows two stars; each text must split to its parts and
// join back unchanged.
TEST(LabelTextTest, SplitAndJoinTheFourShapes) {
  for (const LabelCase& c : {
           LabelCase{"ADC DALLAS TX 752", {"ADC DALLAS TX 752", "", ""}},
           LabelCase{"X*Y", {"X", "Y", ""}},
           LabelCase{"X**Z", {"X", "", "Z"}},
           LabelCase{"X*Y**Z", {"X", "Y", "Z"}},
           LabelCase{"AUSTIN TX 786**786-787", {"AUSTIN TX 786", "", "786-787"}},
           LabelCase{"ADC A TX 750*LTRS**FWD", {"ADC A TX 750", "LTRS", "FWD"}},
           LabelCase{"", {"", "", ""}},
       }) {
    EXPECT_EQ(SplitLabelText(c.text), c.parts) << c.text;
    EXPECT_EQ(JoinLabelText(c.parts), c.text) << c.text;
  }
}

// The split takes the first star run, so "X***Z" leaves "*Z" as part 2 and later stars stay inside
// the last part.
TEST(LabelTextTest, OddTextsSplitByTheFirstStars) {
  // A star right at the start; a third star after "**"; a single star after "**".
  EXPECT_EQ(SplitLabelText("*Y"), (LabelParts{"", "Y", ""}));
  EXPECT_EQ(SplitLabelText("**Z"), (LabelParts{"", "", "Z"}));
  EXPECT_EQ(SplitLabelText("X***Z"), (LabelParts{"X", "", "*Z"}));
  EXPECT_EQ(SplitLabelText("X**Z*W"), (LabelParts{"X", "", "Z*W"}));
  EXPECT_EQ(SplitLabelText("X*Y*W"), (LabelParts{"X", "Y*W", ""}));
  // Empty parts are left out when joining.
  EXPECT_EQ(JoinLabelText({"X", "", ""}), "X");
  EXPECT_EQ(JoinLabelText({"", "", "Z"}), "**Z");
}

// A tiny network: prefix 5 (zip 00501) in state 2 (NY), prefix 870 in state 1 (NM) with a
// single-city area, and an exception putting 00544 in NM.
class LookupTest : public testing::Test {
 protected:
  void SetUp() override {
    // Prefix 5 is on label 1 and prefix 870 on label 2, stored negated.
    tables.Table(PostalTable::ThreeDigitChart) = ChartOf({{5, 1}, {870, -2}});
    tables.Table(PostalTable::ThreeDigitList) = TextList{"", "MID ISLAND NY", "ALBUQUERQUE NM"};
    tables.Table(PostalTable::StateChart) = ChartOf({{5, 2}, {870, 1}});
    tables.Table(PostalTable::StateList) = TextList{"", "NM", "NY"};
    tables.Table(PostalTable::StateExceptions) = TextList{"", "00544*NM", "87001*TX"};
  }
  PostalTables tables;
};

TEST_F(LookupTest, ChartValueAndAreas) {
  // A zip divided by 100 gives its prefix: 501 / 100 is 5.
  EXPECT_EQ(tables.ChartValue(PostalTable::ThreeDigitChart, 501 / 100), 1);
  EXPECT_EQ(tables.ChartValue(PostalTable::ThreeDigitChart, 870), -2);
  EXPECT_TRUE(tables.AreaExists(5));
  EXPECT_FALSE(tables.AreaExists(6));
  EXPECT_EQ(tables.AreaName(5), "MID ISLAND NY");
  // AreaName uses the absolute value, so -2 still names label 2.
  EXPECT_EQ(tables.AreaName(870), "ALBUQUERQUE NM");  // the sign only marks a unique city
}

// The exceptions are checked before the chart. 544 lies in prefix 5, charted to NY, yet the
// exception gives NM. 87001 gives TX against the chart's NM, and 87002, listed nowhere, falls
// through to the chart.
TEST_F(LookupTest, StateOfZipTakesTheExceptionFirst) {
  EXPECT_EQ(tables.StateOfZip(501), "NY");
  EXPECT_EQ(tables.StateOfZip(544), "NM");  // the exception wins over the chart's NY
  EXPECT_EQ(tables.StateOfZip(87001), "TX");
  EXPECT_EQ(tables.StateOfZip(87002), "NM");
}

// Non-numeric chart text throws ConversionError, a label number past the list and a prefix past
// the chart's end throw std::out_of_range.
TEST_F(LookupTest, BrokenTablesFailTheLookup) {
  tables.Table(PostalTable::ThreeDigitChart).Set(7, "x7");
  EXPECT_THROW(tables.AreaExists(7), ConversionError);
  tables.Table(PostalTable::ThreeDigitChart).Set(8, "9");  // no label 9
  EXPECT_THROW(tables.AreaName(8), std::out_of_range);
  TextList shortChart{"", "1"};
  EXPECT_THROW(PostalTables::ChartValue(shortChart, 2), std::out_of_range);
}

// The table enumeration follows the file loading order; IsChart holds exactly for names containing
// "chrt", eight of them. Kinds 6 and 9 share BmcChart, kind 8 has no chart, and kind 11 is out of
// range.
TEST(PostalTablesTest, FilesAndKindsMatchTheLoadingOrder) {
  const char* files[] = {"tdchrt.dat",   "tdlist.dat",   "scfchrt.dat",  "scflist.dat",
                         "tdscchrt.dat", "tdsclist.dat", "adcchrt.dat",  "adclist.dat",
                         "aadcchrt.dat", "aadclist.dat", "statchrt.dat", "statlist.dat",
                         "statexcp.dat", "dbmcchrt.dat", "dbmclist.dat", "bmcalist.dat",
                         "nbmcchrt.dat", "nbmclist.dat"};
  int charts = 0;
  for (int t = 0; t < kPostalTableCount; ++t) {
    auto table = static_cast<PostalTable>(t);
    EXPECT_STREQ(PostalTableFile(table), files[t]);
    const std::string file = files[t];
    EXPECT_EQ(IsChart(table), file.find("chrt") != std::string::npos) << file;
    charts += IsChart(table);
  }
  EXPECT_EQ(charts, 8);
  EXPECT_STREQ(PostalListKind(6).title, "Destination Bulk Mail Centers");
  EXPECT_EQ(PostalListKind(6).chart, PostalTable::BmcChart);
  EXPECT_EQ(PostalListKind(9).chart, PostalTable::BmcChart);  // one chart, two label lists
  EXPECT_EQ(PostalListKind(9).list, PostalTable::BmcEntryList);
  EXPECT_FALSE(PostalListKind(8).hasChart);
  EXPECT_THROW(PostalListKind(11), std::out_of_range);
}

TEST(PostalTablesTest, SaveTableWritesTheWholeListWithCrLf) {
  TempDir dir;
  PostalTables tables;
  tables.Table(PostalTable::DbmcList) = TextList{"", "BMC DALLAS TX", "ASF BUFFALO NY"};
  tables.SaveTable(PostalTable::DbmcList, dir.Path() + "/");
  EXPECT_EQ(ReadWholeFile(dir.File("dbmclist.dat")), "\r\nBMC DALLAS TX\r\nASF BUFFALO NY\r\n");
}

}  // namespace
}  // namespace corvant
