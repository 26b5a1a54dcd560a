#include <gtest/gtest.h>

#include "common/convert.h"
#include "presort/passes.h"
#include "sort_layout.h"

namespace corvant {
namespace {

const char* const kAdc1 = "$ADC SPRINGFIELD MA 011*NON-OCR";

class AdcPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(AdcPassTest, TablesLineByLine) { ExpectPassResult(GetParam(), AdcPass); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AdcPassTest,
    ::testing::Values(
        PassCase{"TrayOf120And60LeavesThe50",
                 "RNAL",
                 200,
                 {{1201, 120, 1}, {1301, 60, 2}, {1501, 50, 3}},
                 {{120, "3D 012", 0}, {60, "3D 013", 0}, {50, "3D 015", 0}},
                 {"1201 120 1", "1301 60 2", "1501 50 3"},
                 {"3D 012|120|1", "3D 013|60|1", "3D 015|50|0"},
                 {std::string("180|") + kAdc1 + "|None|Basic"}},
        // 100 + 150 overflows a tray still below R: rows of the 150 top it up; the rest of
        // one zip becomes its own 5-digit container for a later tray.
        PassCase{"SplitTakesWholeRowsRestIsOneZip",
                 "RNAL",
                 200,
                 {{1201, 100, 1}, {1301, 40, 2}, {1302, 50, 2}, {1303, 60, 2}},
                 {{100, "3D 012", 0}, {150, "3D 013", 0}},
                 {"1201 100 1", "1301 40 2", "1302 50 2", "1303 60 3"},
                 {"3D 012|100|1", "3D 013|90|1", "5D 01303|60|0"},
                 {std::string("190|") + kAdc1 + "|None|Basic"}},
        PassCase{"SplitCutsTheRowThatPassesTheMaximum",
                 "RNAL",
                 200,
                 {{1201, 100, 1}, {1301, 30, 2}, {1302, 120, 2}},
                 {{100, "3D 012", 0}, {150, "3D 013", 0}},
                 {"1201 100 1", "1301 30 2", "1302 70 2", "1302 50 3"},
                 {"3D 012|100|1", "3D 013|100|1", "5D 01302|50|0"},
                 {std::string("200|") + kAdc1 + "|None|Basic"}},
        // The rest of a split shares one prefix: it is labelled by it.
        PassCase{"SplitRestOfOnePrefixIsThreeDigit",
                 "RNAL",
                 200,
                 {{1201, 150, 1}, {1301, 60, 0}, {1302, 30, 0}, {1303, 40, 0}},
                 {{150, "3D 012", 0}},
                 {"1201 150 1", "1301 50 2", "1302 30 3", "1303 40 3", "1301 10 3"},
                 {"3D 012|150|1", "AD 1|50|1", "3D 013|80|0"},
                 {std::string("200|") + kAdc1 + "|None|Basic"}},
        // Rows of several prefixes keep the split container's own label.
        PassCase{"SplitRestOfSeveralPrefixesKeepsLabel",
                 "RNAL",
                 200,
                 {{1201, 150, 1}, {1301, 60, 0}, {1501, 30, 0}, {1601, 40, 0}},
                 {{150, "3D 012", 0}},
                 {"1201 150 1", "1301 50 2", "1501 30 3", "1601 40 3", "1301 10 3"},
                 {"3D 012|150|1", "AD 1|50|1", "AD 1|80|0"},
                 {std::string("200|") + kAdc1 + "|None|Basic"}},
        // A tray that reaches its maximum stops taking rows, even with fewer than 10 of
        // the split container in it; no row is cut to nothing. The rest of 25 makes a tray
        // of its own, whose rest of 5 goes back to loose rows.
        PassCase{"FullTrayStopsTheSplitAndNoEmptyRows",
                 "RNAL",
                 20,
                 {{1201, 15, 1}, {1301, 8, 2}, {1302, 22, 2}},
                 {{15, "3D 012", 0}, {30, "3D 013", 0}},
                 {"1201 15 1", "1301 5 2", "1302 20 3", "1301 3 0", "1302 2 0"},
                 {"3D 012|15|1", "3D 013|5|1", "3D 013|20|2"},
                 {std::string("20|") + kAdc1 + "|None|Basic",
                  std::string("20|") + kAdc1 + "|None|Basic"}},
        // A maximum of 2 has a threshold of 3: the tray is full before the next container,
        // which then stays whole and unplaced.
        PassCase{"TrayFullBeforeTheSplitLeavesContainerWhole",
                 "RNAL",
                 2,
                 {{1201, 2, 1}, {1202, 1, 2}},
                 {{2, "5D 01201", 0}, {1, "5D 01202", 0}},
                 {"1201 2 1", "1202 1 2"},
                 {"5D 01201|2|1", "5D 01202|1|0"},
                 {std::string("2|") + kAdc1 + "|None|Basic"}},
        // A large ADC gets a tray after another while R pieces remain.
        PassCase{"LargeAdcSeveralTrays",
                 "RNAL",
                 200,
                 {{1201, 180, 1}, {1301, 180, 2}, {1501, 180, 3}, {90001, 160, 4}},
                 {{180, "3D 012", 0}, {180, "3D 013", 0}, {180, "3D 015", 0}, {160, "3D 900", 0}},
                 {"1201 180 1", "1301 180 2", "1501 180 3", "90001 160 4"},
                 {"3D 012|180|1", "3D 013|180|2", "3D 015|180|3", "3D 900|160|4"},
                 {std::string("180|") + kAdc1 + "|None|Basic",
                  std::string("180|") + kAdc1 + "|None|Basic",
                  std::string("180|") + kAdc1 + "|None|Basic",
                  "160|$ADC LOS ANGELES CA 900|None|Basic"}},
        // Loose rows of fewer than 10 pieces ride along in the tray as one container.
        PassCase{"LooseRowsRideAlong",
                 "RNAL",
                 200,
                 {{1201, 160, 1}, {1301, 5, 0}, {1302, 4, -1}},
                 {{160, "3D 012", 0}},
                 {"1201 160 1", "1301 5 2", "1302 4 2"},
                 {"3D 012|160|1", "3D 013|9|1"},
                 {std::string("169|") + kAdc1 + "|None|Basic"}},
        // Loose rows (the 8 left by a split and 9 of their own) would take the second tray
        // past its maximum: none of them joins.
        PassCase{"LooseRowsStayOutWhenTheyWouldOverfillTheTray",
                 "RNAL",
                 200,
                 {{1201, 100, 1}, {1301, 95, 2}, {1302, 8, 2}, {1501, 185, 3}, {1601, 9, 0}},
                 {{100, "3D 012", 0}, {103, "3D 013", 0}, {185, "3D 015", 0}},
                 {"1201 100 1", "1301 95 2", "1302 8 0", "1501 185 3", "1601 9 0"},
                 {"3D 012|100|1", "3D 013|95|1", "3D 015|185|2"},
                 {std::string("195|") + kAdc1 + "|None|Basic",
                  std::string("185|") + kAdc1 + "|None|Basic"}},
        // Loose rows of an ADC with enough pieces make its ADC package.
        PassCase{"AdcPackageOfLooseRows",
                 "RNAF",
                 500,
                 {{1201, 70, 0}, {1501, 60, -1}, {90001, 5, 0}},
                 {},
                 {"1201 70 1", "1501 60 1", "90001 5 0"},
                 {"AD 1|130|1"},
                 {std::string("130|") + kAdc1 + "|None|Basic"}},
        PassCase{"FlatsAdcOf124GetsNoSack",
                 "RNAF",
                 500,
                 {{1501, 62, 0}, {1601, 62, 0}},
                 {},
                 {"1501 62 1", "1601 62 1"},
                 {"AD 1|124|0"},
                 {}},
        // 40 of the 200 pieces are in 5- and 3-digit packages.
        PassCase{"AutomationFlatsMixedRate",
                 "RAF",
                 500,
                 {{1201, 25, 1}, {1301, 15, 2}, {1501, 80, 0}, {1601, 80, 0}},
                 {{25, "5D 01201", 0}, {15, "3D 013", 0}},
                 {"1201 25 1", "1301 15 2", "1501 80 3", "1601 80 3"},
                 {"5D 01201|25|1", "3D 013|15|1", "AD 1|160|1"},
                 {std::string("200|") + kAdc1 + "|None|Mixed40"}},
        PassCase{"AutomationFlatsAllInPackages",
                 "RAF",
                 500,
                 {{1201, 100, 1}, {1301, 100, 2}},
                 {{100, "5D 01201", 0}, {100, "3D 013", 0}},
                 {"1201 100 1", "1301 100 2"},
                 {"5D 01201|100|1", "3D 013|100|1"},
                 {std::string("200|") + kAdc1 + "|None|3/5-Digit"}},
        // Loose rows labelled by their zip count as 5-digit pieces for the rate.
        PassCase{"AutomationFlatsLooseZipCountsAsFiveDigit",
                 "RAF",
                 500,
                 {{1201, 130, 1}, {1501, 4, 0}},
                 {{130, "5D 01201", 0}},
                 {"1201 130 1", "1501 4 2"},
                 {"5D 01201|130|1", "5D 01501|4|1"},
                 {std::string("134|") + kAdc1 + "|None|3/5-Digit"}},
        // A prefix of no ADC makes no ADC sack (its pieces go to the mixed sack).
        PassCase{"ContainerWithoutAdcIsLeftForMixed",
                 "RNAF",
                 500,
                 {{1701, 130, 1}, {1702, 5, 0}},
                 {{130, "3D 017", 0}},
                 {"1701 130 1", "1702 5 0"},
                 {"3D 017|130|0"},
                 {}}),
    PassCaseName);

// The label of the loose rows of a nonautomation flats sack follows what they share.
TEST(AdcPassTest, LooseRowsLabelByMailCode) {
  struct Case {
    const char* mailCode;
    std::vector<ZipRow> loose;
    const char* label;
  };
  const Case cases[] = {
      {"RNAF", {{1501, 4, 0}}, "5D 01501"},
      {"RNAF", {{1501, 4, 0}, {1502, 3, 0}}, "3D 015"},
      {"RNAF", {{1501, 4, 0}, {1601, 3, 0}}, "SC 15"},  // one SCF, whose own prefix is in ADC 1
      {"RNAF", {{1301, 4, 0}, {1501, 3, 0}}, "AD 1"},   // two SCFs
      {"RAF", {{1501, 4, 0}, {1601, 3, 0}}, "AD 1"},    // the SCF label is for RNAF only
      {"RNAL", {{1501, 4, 0}, {1601, 3, 0}}, "AD 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + c.label);
    PresortFixture f(c.mailCode, 200);
    std::vector<ZipRow> rows = {{1201, 160, 1}};
    rows.insert(rows.end(), c.loose.begin(), c.loose.end());
    LoadLayout(f, rows, {{160, "3D 012", 0}});
    PresortContext ctx = f.Context();
    AdcPass(ctx);
    ASSERT_EQ(f.sort.containers.size(), 3u);
    EXPECT_EQ(f.sort.containers[2].label, c.label);
    EXPECT_EQ(f.sort.containers[2].output, 1);
  }
}

TEST(AdcPassTest, ScfWhoseOwnPrefixIsInAnotherAdcGivesAdcLabel) {
  PresortFixture f("RNAF", 500);
  f.tables.Table(PostalTable::ScfList)[3] = "SCF WORCESTER MA 900";
  LoadLayout(f, {{1201, 160, 1}, {1501, 4, 0}, {1601, 3, 0}}, {{160, "3D 012", 0}});
  PresortContext ctx = f.Context();
  AdcPass(ctx);
  EXPECT_EQ(ContainerLines(f.sort), (Lines{"3D 012|160|1", "AD 1|7|1"}));
}

TEST(AdcPassTest, ShowsThePassLetterAndPacesFiveSteps) {
  PresortFixture f("RNAL", 200);
  LoadLayout(f, {{1201, 120, 1}, {1301, 60, 2}}, {{120, "3D 012", 0}, {60, "3D 013", 0}});
  f.ui.progress.bottom = "Packages and Trays";
  PresortContext ctx = f.Context();
  AdcPass(ctx);
  EXPECT_EQ(f.ui.progress.sticker, "A");
  EXPECT_EQ(f.ui.progress.top, "Building");
  EXPECT_EQ(f.ui.progress.bottom, "Packages and Trays");
  EXPECT_EQ(f.ui.processEventsCalls, 6);  // five letters, then one step per fifth of the rows
}

}  // namespace
}  // namespace corvant
