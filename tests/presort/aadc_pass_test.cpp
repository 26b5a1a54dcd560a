/*
 * Tests AadcPass and two of its steps on PresortFixture layouts. Zip rows carry a zip, a piece
 * count and a container number, with 0 for loose rows. Containers carry pieces, a label and an
 * output number, with 0 for unplaced. Parametrised cases give a mail code, a tray maximum and a
 * starting layout, and ExpectPassResult compares the pass's rows, containers and output lines with
 * the expected ones.
 */
#include <gtest/gtest.h>

#include "presort/passes.h"
#include "presort/run_presort.h"
#include "sort_layout.h"

namespace corvant {
namespace {

// The AADC name the fixture gives prefixes 012 and 013, as carried by every AADC output line
// below.
const char* const kAadc1 = "$AADC SPRINGFIELD MA 011";

class AadcPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(AadcPassTest, TablesLineByLine) { ExpectPassResult(GetParam(), AadcPass); }

// 149 pieces in an AADC make no tray and leave both containers unplaced. 400 pieces make one tray
// with output 1. A prefix without an AADC stays unplaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, AadcPassTest,
    ::testing::Values(
        PassCase{"AutomationAadcOf149GetsNoTray",
                 "RAL",
                 500,
                 {{1201, 100, 1}, {1301, 49, 2}},
                 {{100, "3D 012", 0}, {49, "3D 013", 0}},
                 {"1201 100 1", "1301 49 2"},
                 {"3D 012|100|0", "3D 013|49|0"},
                 {}},
        PassCase{"AutomationAadcOf400IsOneTray",
                 "RAL",
                 200,
                 {{1201, 200, 1}, {1301, 200, 2}},
                 {{200, "3D 012", 0}, {200, "3D 013", 0}},
                 {"1201 200 1", "1301 200 2"},
                 {"3D 012|200|1", "3D 013|200|1"},
                 {std::string("400|") + kAadc1 + "|None|Basic"}},
        // 150 + 100 + 80 at M = 200, R = 151: the tray takes the 150 and rows of the 100
        // until it holds 151 with at least 10 of the split container; 65 + 80 is too few for
        // another tray.
        PassCase{"UpgradableSplitAt200",
                 "RUL",
                 200,
                 {{1201, 150, 1}, {1301, 5, 2}, {1302, 30, 2}, {1303, 65, 2}, {1501, 80, 3}},
                 {{150, "3D 012", 0}, {100, "3D 013", 0}, {80, "3D 015", 0}},
                 {"1201 150 1", "1301 5 2", "1302 30 2", "1303 65 4", "1501 80 3"},
                 {"3D 012|150|1", "3D 013|35|1", "3D 015|80|0", "5D 01303|65|0"},
                 {std::string("185|") + kAadc1 + "|None|Basic"}},
        PassCase{"UpgradableSplitRestMakesASecondTray",
                 "RUL",
                 200,
                 {{1201, 150, 1}, {1301, 5, 2}, {1302, 30, 2}, {1303, 65, 2}, {1501, 90, 3}},
                 {{150, "3D 012", 0}, {100, "3D 013", 0}, {90, "3D 015", 0}},
                 {"1201 150 1", "1301 5 2", "1302 30 2", "1303 65 4", "1501 90 3"},
                 {"3D 012|150|1", "3D 013|35|1", "3D 015|90|2", "5D 01303|65|2"},
                 {std::string("185|") + kAadc1 + "|None|Basic",
                  std::string("155|") + kAadc1 + "|None|Basic"}},
        // A prefix of no AADC makes no AADC tray; the mixed pass takes it.
        PassCase{"ContainerWithoutAadcIsLeftForMixed",
                 "RAL",
                 500,
                 {{1701, 200, 1}},
                 {{200, "3D 017", 0}},
                 {"1701 200 1"},
                 {"3D 017|200|0"},
                 {}}),
    PassCaseName);

// Loose rows of prefixes 012 and 013 form "AA 1" with 5 + 7 = 12 pieces, and 90001 forms "AA 2"
// with 4. Container numbers continue after the existing 1. Prefix 017 has no AADC and stays loose.
// assignedPieces gains 16.
TEST(AadcContainerStepTest, OneContainerPerAadcOfTheLooseRows) {
  PresortFixture f("RAL");
  LoadLayout(f, {{1201, 5, 0}, {1202, 150, 1}, {1301, 7, 0}, {1701, 3, 0}, {90001, 4, 0}},
             {{150, "5D 01202", 1}}, {{150, "HOLYOKE MA 01202", "None", "5-Digit"}});
  PresortContext ctx = f.Context();
  AadcContainerStep(ctx);
  EXPECT_EQ(RowLines(f.sort),
            (Lines{"1201 5 2", "1202 150 1", "1301 7 2", "1701 3 0", "90001 4 3"}));
  EXPECT_EQ(ContainerLines(f.sort), (Lines{"5D 01202|150|1", "AA 1|12|0", "AA 2|4|0"}));
  EXPECT_EQ(f.sort.assignedPieces, 16);
}

// Containers with output 0 are removed, and their rows return to container 0. The kept "5D 01501"
// is renumbered from 3 to 2, nextContainer becomes 3, and assignedPieces drops by the 55 freed
// pieces, from 415 to 360.
TEST(DropUnplacedContainersTest, KeptContainersAreNumberedAgain) {
  PresortFixture f("RUL");
  LoadLayout(f, {{1201, 200, 1}, {1301, 20, 2}, {1302, 5, 2}, {1501, 160, 3}, {1601, 30, 4}},
             {{200, "5D 01201", 1}, {25, "3D 013", 0}, {160, "5D 01501", 2}, {30, "3D 016", 0}},
             {{200, "PITTSFIELD MA 01201", "None", "3/5-Digit"},
              {160, "WORCESTER MA 01501", "None", "3/5-Digit"}});
  f.sort.assignedPieces = 415;
  DropUnplacedContainers(f.sort);
  EXPECT_EQ(RowLines(f.sort),
            (Lines{"1201 200 1", "1301 20 0", "1302 5 0", "1501 160 2", "1601 30 0"}));
  EXPECT_EQ(ContainerLines(f.sort), (Lines{"5D 01201|200|1", "5D 01501|160|2"}));
  EXPECT_EQ(f.sort.nextContainer, 3);
  EXPECT_EQ(f.sort.assignedPieces, 360);
  EXPECT_EQ(f.sort.outputs.size(), 3u);
}

// With no containers, neither the piece count nor the next container number changes.
TEST(DropUnplacedContainersTest, NothingToDoWithoutContainers) {
  PresortFixture f("RUL");
  LoadLayout(f, {{1201, 20, 0}}, {});
  f.sort.assignedPieces = 7;
  DropUnplacedContainers(f.sort);
  EXPECT_EQ(f.sort.assignedPieces, 7);
  EXPECT_EQ(f.sort.nextContainer, 1);
}

}  // namespace
}  // namespace corvant
