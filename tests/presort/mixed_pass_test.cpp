/*
 * Runs MixedPass on tables that LoadLayout sets up directly. It checks how the leftover rows and
 * unplaced containers end in one final mixed receptacle: the residue container's label, which
 * containers join, the rate for automation flats, and the destination and entry label by mail code
 * and entry kind. It also checks that a mailer whose prefix names no facility ends the sort. Entry
 * 0 of every table is a placeholder, so one new container or receptacle gives a size of 2.
 */
#include <gtest/gtest.h>

#include "presort/passes.h"
#include "presort/presort_error.h"
#include "sort_layout.h"

namespace corvant {
namespace {

// The residue container is labelled by what its rows share; for automation letters the ADC
// is no common ground (their mixed tray is an AADC tray).
TEST(MixedPassTest, ResidueLabel) {
  struct Case {
    const char* mailCode;
    std::vector<ZipRow> rows;
    const char* label;
  };
  const Case cases[] = {
      {"RNAL", {{1201, 3, 0}}, "5D 01201"},
      {"RNAL", {{1201, 3, 0}, {1202, 2, -1}}, "3D 012"},
      {"RNAL", {{1201, 3, 0}, {1501, 2, 0}}, "AD 1"},
      {"RNAL", {{1201, 3, 0}, {90001, 2, 0}}, "MA"},
      {"RNAL", {{1701, 3, 0}, {1801, 2, 0}}, "MA"},  // no ADC at all
      {"RNAF", {{1201, 3, 0}, {1501, 2, 0}}, "AD 1"},
      {"RAF", {{1201, 3, 0}, {1501, 2, 0}}, "AD 1"},
      {"RUL", {{1701, 3, 0}}, "5D 01701"},
      {"RAL", {{1701, 3, 0}, {1702, 2, 0}}, "3D 017"},
      {"RUL", {{1201, 3, 0}, {1501, 2, 0}}, "MA"},
      {"RAL", {{1701, 3, 0}, {90001, 2, 0}}, "MA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + c.label);
    PresortFixture f(c.mailCode);
    // Puts prefix 018 in area 7, the area of 017, so the 1701 and 1801 pair has an area but no ADC
    // in common.
    f.tables.Table(PostalTable::ThreeDigitChart)[18] = "7";
    LoadLayout(f, c.rows, {});
    PresortContext ctx = f.Context();
    MixedPass(ctx);
    // The placeholder plus one residue container: every leftover row, including one marked -1,
    // shares that single container.
    ASSERT_EQ(f.sort.containers.size(), 2u);
    EXPECT_EQ(f.sort.containers[1].label, c.label);
    EXPECT_EQ(f.sort.containers[1].output, 1);
    for (std::size_t r = 1; r < f.sort.zipRows.size(); ++r) {
      EXPECT_EQ(f.sort.zipRows[r].container, 1);
    }
    EXPECT_EQ(f.sort.placedPieces, f.pieces.piecesRead);
  }
}

// 1302 was unplaced and gets a new container, 4, labelled 5D 01302. Containers 2, 3 and 4 join
// receptacle 2 with 50 + 12 + 3 = 65 pieces, while container 1 keeps receptacle 1. That makes 160
// + 65 = 225 placed pieces.
TEST(MixedPassTest, ReceptacleTakesEveryUnplacedContainer) {
  PresortFixture f("RNAL", 200);
  LoadLayout(f, {{1201, 160, 1}, {1301, 50, 2}, {1302, 3, 0}, {90001, 12, 3}},
             {{160, "3D 012", 1}, {50, "3D 013", 0}, {12, "5D 90001", 0}},
             {{160, "PITTSFIELD MA 012", "None", "Basic"}});
  PresortContext ctx = f.Context();
  MixedPass(ctx);
  EXPECT_EQ(RowLines(f.sort), (Lines{"1201 160 1", "1301 50 2", "1302 3 4", "90001 12 3"}));
  EXPECT_EQ(ContainerLines(f.sort),
            (Lines{"3D 012|160|1", "3D 013|50|2", "5D 90001|12|2", "5D 01302|3|2"}));
  EXPECT_EQ(OutputLines(f.sort), (Lines{"160|PITTSFIELD MA 012|None|Basic",
                                        "65|%MXD SPRINGFIELD MA 011*NON-OCR*WKG|None|Basic"}));
  EXPECT_EQ(f.sort.placedPieces, 225);
  EXPECT_EQ(f.sort.nextOutput, 3);
  EXPECT_EQ(f.sort.nextContainer, 5);
}

TEST(MixedPassTest, NothingLeftMakesNoReceptacle) {
  PresortFixture f("RNAL");
  LoadLayout(f, {{1201, 160, 1}}, {{160, "3D 012", 1}},
             {{160, "PITTSFIELD MA 012", "None", "Basic"}});
  PresortContext ctx = f.Context();
  MixedPass(ctx);
  // With every container already placed, no mixed receptacle is added beyond the placeholder and
  // the existing one.
  EXPECT_EQ(f.sort.outputs.size(), 2u);
  EXPECT_EQ(f.sort.nextOutput, 2);
}

// The first case holds 12 + 15 = 27 pieces in 5D and 3D containers alongside area and mixed ones,
// and its rate is Mixed27. With only AD and MA containers the rate is Basic. With only 5D and 3D
// containers it is 3/5-Digit.
TEST(MixedPassTest, AutomationFlatsRate) {
  struct Case {
    std::vector<Container> containers;
    const char* rate;
  };
  const Case cases[] = {
      {{{12, "5D 01201", 0}, {15, "3D 013", 0}, {40, "AD 1", 0}, {23, "MA", 0}}, "Mixed27"},
      {{{40, "AD 1", 0}, {50, "MA", 0}}, "Basic"},
      {{{12, "5D 01201", 0}, {15, "3D 013", 0}}, "3/5-Digit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    PresortFixture f("RAF");
    LoadLayout(f, {}, c.containers);
    PresortContext ctx = f.Context();
    MixedPass(ctx);
    ASSERT_EQ(f.sort.outputs.size(), 2u);
    EXPECT_EQ(f.sort.outputs[1].rate, c.rate);
  }
}

// Which facility works the mailer's mixed mail, by mail code and entry kind.
TEST(MixedPassTest, DestinationByMailCodeAndEntry) {
  // Non-automation codes always get the NON-OCR label, even RNAF with BMC entry earning DBMC. The
  // automation codes get the BMC label only with BMC entry ("2").
  struct Case {
    const char* mailCode;
    const char* send;
    bool mailerPrefixWithoutBmc;
    const char* destination;
    const char* entry;
  };
  const Case cases[] = {
      {"RNAL", "0", false, "%MXD SPRINGFIELD MA 011*NON-OCR*WKG", "None"},
      {"RNAF", "2", false, "%MXD SPRINGFIELD MA 011*NON-OCR*WKG", "DBMC"},
      {"RAF", "0", false, "%MXD SPRINGFIELD MA 011*WKG", "None"},
      {"RAF", "1", false, "%MXD SPRINGFIELD MA 011*WKG", "None"},
      {"RAF", "2", false, "%MXD BMC SPRINGFIELD MA 01152*WKG", "DBMC"},
      {"RUL", "2", false, "%MXD BMC SPRINGFIELD MA 01152*WKG", "DBMC"},
      {"RAL", "2", false, "%MXD BMC SPRINGFIELD MA 01152*WKG", "DBMC"},
      {"RAL", "0", false, "%MXD SPRINGFIELD MA 011*WKG", "None"},
      // No BMC serves the mailer: the label for mail entered elsewhere.
      {"RAL", "2", true, "%MXD SPRINGFIELD MA 011*WKG", "None"},
      {"RUL", "2", true, "%MXD SPRINGFIELD MA 011*WKG", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " entry " + c.send);
    PresortFixture f(c.mailCode);
    SetMailer(f.settings, "01201", c.send);
    // Clearing the BMC chart line of prefix 012 leaves the mailer without a BMC. BMC entry then
    // falls back to the plain label with no discount.
    if (c.mailerPrefixWithoutBmc) f.tables.Table(PostalTable::BmcChart)[12] = "0";
    LoadLayout(f, {{1201, 3, 0}, {1301, 4, 0}}, {});
    PresortContext ctx = f.Context();
    MixedPass(ctx);
    ASSERT_EQ(f.sort.outputs.size(), 2u);
    EXPECT_EQ(f.sort.outputs[1].destination, c.destination);
    EXPECT_EQ(f.sort.outputs[1].entry, c.entry);
  }
}

TEST(MixedPassTest, MixedEntryNoneWhenOneRowIsOutsideTheMailersBmc) {
  PresortFixture f("RAL");
  SetMailer(f.settings, "01201", "2");
  // 90001 lies in BMC 3 and the mailer in BMC 1, so one outside row costs the whole receptacle its
  // DBMC.
  LoadLayout(f, {{1201, 3, 0}, {90001, 4, 0}}, {});
  PresortContext ctx = f.Context();
  MixedPass(ctx);
  EXPECT_EQ(f.sort.outputs[1].entry, "None");
}

// A mixed label that would name no facility ends the sort.
TEST(MixedPassTest, NoFacilityForTheMailerEndsTheSort) {
  struct Case {
    const char* mailCode;
    const char* mailerZip;
    const char* send;
    PostalTable blankChart;  // its line for the mailer's prefix is set to 0
  };
  const Case cases[] = {
      {"RNAL", "01701", "0", PostalTable::ThreeDigitList},  // 017 has no ADC
      {"RNAF", "01701", "2", PostalTable::ThreeDigitList},
      {"RAF", "01201", "0", PostalTable::NonBmcChart},
      {"RUL", "01201", "2", PostalTable::NonBmcChart},  // and no BMC either
      {"RAL", "01201", "1", PostalTable::NonBmcChart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + c.mailerZip);
    PresortFixture f(c.mailCode);
    SetMailer(f.settings, c.mailerZip, c.send);
    const int prefix = std::stoi(c.mailerZip) / 100;
    // The 017 case needs no blanking because 017 already has no ADC. The others clear both the
    // non-BMC and the BMC chart lines of the mailer's prefix, e.g. 01201 gives prefix 12.
    if (c.blankChart != PostalTable::ThreeDigitList) {
      f.tables.Table(c.blankChart)[prefix] = "0";
      f.tables.Table(PostalTable::BmcChart)[prefix] = "0";
    }
    LoadLayout(f, {{1201, 3, 0}}, {});
    PresortContext ctx = f.Context();
    try {
      MixedPass(ctx);
      ADD_FAILURE() << "no error";
    } catch (const PresortError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("The postal lists have no mixed tray or sack label for the "
                            "mailer's zip code ") +
                    c.mailerZip + ".");
    }
  }
}

}  // namespace
}  // namespace corvant
