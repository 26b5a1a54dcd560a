/*
 * Checks the pass that follows the 5-digit pass: ThreeDigitPass for the RNAL, RUL, RNAF and RAF
 * mail codes, and SchemePass for RAL. Each table of AreaPassCase values goes through RunCase.
 * RunCase builds a fresh PresortFixture, applies the case's weight, mailer and scheme settings,
 * and adds the pieces. It then starts the sort and runs FiveDigitPass and the area pass on one
 * shared context before comparing the rows, containers and outputs tables. The last test runs the
 * same two passes but checks only the progress view and the event-loop count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_network.h"
#include "presort/passes.h"

namespace corvant {
namespace {

using Lines = std::vector<std::string>;

// The tables after the 5-digit pass and the area pass of the mail code.
struct AreaPassCase {
  // Passed to ExpectSortTables so a failing comparison names the case.
  const char* name;
  // Mail code text in the form PresortFixture takes it; the cases use RNAL, RUL, RAL, RNAF and
  // RAF, and only RAL is routed to SchemePass.
  const char* mailCode;
  int trayMax;
  // The mailer's zip decides which areas count as in the mailer's SCF: with 01201 a 60-piece flat
  // area 013 gets a Basic output, while with 90001 the same pieces get none.
  const char* mailerZip;
  // Each entry is a zip written as an int plus a piece count, so {501, 150} is zip 00501 with 150
  // pieces, shown in the tables as "501 150 1" and "5D 00501|150|1".
  std::vector<PieceBatch> pieces;
  // Expected tables as text: one row per zip, one container per 5D or 3D group, and one output per
  // receptacle as count|destination|entry|rate; an empty list expects that table to be empty.
  Lines rows, containers, outputs;
  // Left at its default except in the 3.2-ounce flats case, where 40 + 35 pieces in two zips make
  // one 75-piece area at the 3/5-digit rate.
  const char* weight = "";
  // Mailer send setting; in these cases "1" turns the entry column to DSCF for an area in the
  // mailer's SCF, and "2" gives DBMC.
  const char* send = "0";
  // When set, RunCase writes "0" to scheme chart entries 15 and 16; the cases that set it use
  // areas 015 and 016, which then stay two separate 3-digit groups instead of one 015-016 scheme.
  bool noScheme = false;
};

// The steps run in the order the expected tables assume: settings, then pieces, then StartSort,
// then FiveDigitPass, then the area pass on the same context.
void RunCase(const AreaPassCase& c) {
  PresortFixture f(c.mailCode, c.trayMax);
  SetPieceWeight(f.settings, c.weight);
  SetMailer(f.settings, c.mailerZip, c.send);
  if (c.noScheme) {
    f.tables.Table(PostalTable::SchemeChart)[15] = "0";
    f.tables.Table(PostalTable::SchemeChart)[16] = "0";
  }
  f.AddPieces(c.pieces);
  f.StartSort();
  auto ctx = f.Context();
  FiveDigitPass(ctx);
  // Chosen by the fixture's parsed mail code, not the text, so only RAL cases reach SchemePass and
  // every other code goes through ThreeDigitPass.
  if (f.sort.mailCode == MailCode::kRal) {
    SchemePass(ctx);
  } else {
    ThreeDigitPass(ctx);
  }
  ExpectSortTables(f.sort, c.rows, c.containers, c.outputs, c.name);
}

// Worked case "tray of 120, package of 20, 15 loose pieces": 1201 fills its own 5-digit tray and
// 1202's 20 pieces make a 5-digit package. The loose 8 + 7 pieces of 1203 and 1204 become the 3D
// 012 container of 15, so the 012 output counts 20 + 15 = 35.
TEST(ThreeDigitPassTest, AreasAndTheirReceptacles) {
  const AreaPassCase cases[] = {
      {"an area all in 5-digit trays writes nothing",
       "RNAL",
       200,
       "01201",
       {{1201, 200}},
       {"1201 200 1"},
       {"5D 01201|200|1"},
       {"200|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"tray of 120, package of 20, 15 loose pieces",
       "RNAL",
       150,
       "90001",
       {{1201, 120}, {1202, 20}, {1203, 8}, {1204, 7}},
       {"1201 120 1", "1202 20 2", "1203 8 3", "1204 7 3"},
       {"5D 01201|120|1", "5D 01202|20|2", "3D 012|15|2"},
       {"120|<<CITY NOT READ>> 01201|None|3/5-Digit", "35|PITTSFIELD MA 012|None|3/5-Digit"}},
      {"a placed letter tray counts towards its area",
       "RNAL",
       150,
       "90001",
       {{1301, 150}, {1302, 20}},
       {"1301 150 1", "1302 20 2"},
       {"5D 01301|150|1", "5D 01302|20|2"},
       {"150|<<CITY NOT READ>> 01301|None|3/5-Digit", "20|SPRINGFIELD MA 013|None|3/5-Digit"}},
      {"4 + 3 pieces marked, the area qualifies",
       "RNAL",
       500,
       "90001",
       {{1201, 150}, {1234, 4}, {1235, 3}},
       {"1201 150 1", "1234 4 2", "1235 3 2"},
       {"5D 01201|150|1", "3D 012|7|1"},
       {"157|PITTSFIELD MA 012|None|3/5-Digit"}},
      {"7 marked pieces of one zip",
       "RNAL",
       500,
       "90001",
       {{1201, 150}, {1234, 7}},
       {"1201 150 1", "1234 7 2"},
       {"5D 01201|150|1", "5D 01234|7|1"},
       {"157|PITTSFIELD MA 012|None|3/5-Digit"}},
      {"4 + 3 pieces marked, the area is too small",
       "RNAL",
       500,
       "01201",
       {{1501, 100}, {1534, 4}, {1535, 3}},
       {"1501 100 1", "1534 4 -1", "1535 3 -1"},
       {"5D 01501|100|0"},
       {}},
      {"a small area in the mailer's SCF takes its marked rows",
       "RNAL",
       500,
       "01201",
       {{1301, 100}, {1334, 4}, {1335, 3}},
       {"1301 100 1", "1334 4 2", "1335 3 2"},
       {"5D 01301|100|1", "3D 013|7|1"},
       {"107|SPRINGFIELD MA 013|None|Basic"}},
      {"marked rows lift a small area in the mailer's SCF to the 3/5-digit rate",
       "RNAL",
       500,
       "01201",
       {{1301, 145}, {1334, 4}, {1335, 3}},
       {"1301 145 1", "1334 4 2", "1335 3 2"},
       {"5D 01301|145|1", "3D 013|7|1"},
       {"152|SPRINGFIELD MA 013|None|3/5-Digit"}},
      {"marked rows alone never start a receptacle",
       "RNAL",
       500,
       "01201",
       {{1334, 4}, {1335, 3}},
       {"1334 4 -1", "1335 3 -1"},
       {},
       {}},
      {"upgradable letters group every loose row",
       "RUL",
       500,
       "90001",
       {{1201, 150}, {1234, 4}, {1235, 3}, {1501, 7}},
       {"1201 150 1", "1234 4 1", "1235 3 1", "1501 7 2"},
       {"3D 012|157|1", "3D 015|7|0"},
       {"157|PITTSFIELD MA 012|None|3/5-Digit"}},
      {"unique-city area and zip 00501",
       "RNAL",
       500,
       "90001",
       {{501, 150}, {1401, 160}},
       {"501 150 1", "1401 160 2"},
       {"5D 00501|150|1", "5D 01401|160|2"},
       {"150|HOLTSVILLE NY 005|None|3/5-Digit", "160|AMHERST MA 014|None|3/5-Digit"}},
      {"DSCF entry for an area in the mailer's SCF",
       "RNAL",
       500,
       "01201",
       {{1301, 150}, {1501, 150}},
       {"1301 150 1", "1501 150 2"},
       {"5D 01301|150|1", "5D 01501|150|2"},
       {"150|SPRINGFIELD MA 013|DSCF|3/5-Digit", "150|WORCESTER MA 015|None|3/5-Digit"},
       "",
       "1"},
  };
  // RunCase builds its own fixture for each case, so no table state carries from one case to the
  // next.
  for (const auto& c : cases) RunCase(c);
}

// In the RAF case, 1301's 150 pieces take their own output, and the 013 area output holds only
// 1302's 20 pieces at the Basic rate, because a 5-digit sack is not added to its area.
TEST(ThreeDigitPassTest, Flats) {
  const AreaPassCase cases[] = {
      {"60 pieces in the mailer's SCF",
       "RNAF",
       500,
       "01201",
       {{1301, 60}},
       {"1301 60 1"},
       {"5D 01301|60|1"},
       {"60|SPRINGFIELD MA 013|None|Basic"}},
      {"60 pieces elsewhere",
       "RNAF",
       500,
       "90001",
       {{1301, 60}},
       {"1301 60 1"},
       {"5D 01301|60|0"},
       {}},
      {"a 5-digit sack does not count towards its area",
       "RAF",
       500,
       "01201",
       {{1301, 150}, {1302, 20}},
       {"1301 150 1", "1302 20 2"},
       {"5D 01301|150|1", "5D 01302|20|2"},
       {"150|<<CITY NOT READ>> 01301|None|3/5-Digit", "20|SPRINGFIELD MA 013|None|Basic"}},
      {"3.2 ounces: an area of 75 pieces",
       "RNAF",
       500,
       "90001",
       {{1501, 40}, {1502, 35}},
       {"1501 40 1", "1502 35 2"},
       {"5D 01501|40|1", "5D 01502|35|1"},
       {"75|WORCESTER MA 015|None|3/5-Digit"},
       "3.2"},
  };
  for (const auto& c : cases) RunCase(c);
}

// In "two areas of 80 in one scheme", the 015 and 016 groups keep separate 3D containers but share
// one output of 80 + 80 = 160, whose destination carries the scheme range after "**". With the
// scheme cleared and the mailer outside the SCF, neither area gets an output.
TEST(SchemePassTest, SchemeTrays) {
  const AreaPassCase cases[] = {
      {"two areas of 80 in one scheme",
       "RAL",
       500,
       "01201",
       {{1501, 80}, {1601, 80}},
       {"1501 80 1", "1601 80 2"},
       {"3D 015|80|1", "3D 016|80|1"},
       {"160|WORCESTER MA 015**015-016|None|3-Digit"}},
      {"the same areas without a scheme, outside the mailer's SCF",
       "RAL",
       500,
       "01201",
       {{1501, 80}, {1601, 80}},
       {"1501 80 1", "1601 80 2"},
       {"3D 015|80|0", "3D 016|80|0"},
       {},
       "",
       "0",
       true},
      {"the same areas without a scheme, in the mailer's SCF",
       "RAL",
       500,
       "01501",
       {{1501, 80}, {1601, 80}},
       {"1501 80 1", "1601 80 2"},
       {"3D 015|80|1", "3D 016|80|2"},
       {"80|WORCESTER MA 015|None|Basic", "80|FRAMINGHAM MA 016|None|Basic"},
       "",
       "0",
       true},
      {"a scheme of 149 outside the mailer's SCF",
       "RAL",
       500,
       "01201",
       {{1501, 100}, {1601, 49}},
       {"1501 100 1", "1601 49 2"},
       {"3D 015|100|0", "3D 016|49|0"},
       {}},
      {"a scheme of 149 in the mailer's SCF",
       "RAL",
       500,
       "01601",
       {{1501, 100}, {1601, 49}},
       {"1501 100 1", "1601 49 2"},
       {"3D 015|100|1", "3D 016|49|1"},
       {"149|WORCESTER MA 015**015-016|DSCF|Basic"},
       "",
       "1"},
      {"a lone unique-city area is its own scheme",
       "RAL",
       500,
       "01201",
       {{1401, 100}, {1402, 50}},
       {"1401 100 1", "1402 50 1"},
       {"3D 014|150|1"},
       {"150|AMHERST MA 014|DBMC|3-Digit"},
       "",
       "2"},
      {"a scheme between other areas",
       "RAL",
       500,
       "90001",
       {{1201, 150}, {1234, 10}, {1501, 90}, {1301, 5}, {1601, 60}},
       {"1201 150 1", "1234 10 2", "1301 5 3", "1501 90 4", "1601 60 5"},
       {"5D 01201|150|1", "3D 012|10|0", "3D 013|5|0", "3D 015|90|2", "3D 016|60|2"},
       {"150|<<CITY NOT READ>> 01201|None|5-Digit", "150|WORCESTER MA 015**015-016|None|3-Digit"}},
  };
  for (const auto& c : cases) RunCase(c);
}

TEST(AreaPassProgressTest, PassLetterAndCaption) {
  const struct {
    const char* mailCode;
    const char* caption;
  } cases[] = {{"RNAL", "Packages and Trays"},
               {"RUL", "Groups and Trays"},
               {"RAL", "Groups and Trays"},
               {"RNAF", "Packages and Sacks"}};
  for (const auto& c : cases) {
    PresortFixture f(c.mailCode);
    f.AddPieces(1201, 40);
    f.AddPieces(1501, 3);
    f.StartSort();
    auto ctx = f.Context();
    FiveDigitPass(ctx);
    // The 5-digit pass has already drawn on the first image; clearing its log leaves only what the
    // area pass draws for the pen-colour counts below.
    f.ui.progress.Image1().ClearLog();
    if (f.sort.mailCode == MailCode::kRal) {
      SchemePass(ctx);
    } else {
      ThreeDigitPass(ctx);
    }
    RecordingProgressView& v = f.ui.progress;
    EXPECT_EQ(v.top, "Building") << c.mailCode;
    EXPECT_EQ(v.bottom, c.caption) << c.mailCode;
    EXPECT_EQ(v.sticker, "3") << c.mailCode;
    // processEventsCalls is not reset after FiveDigitPass, so the 12 covers both passes.
    EXPECT_EQ(f.ui.processEventsCalls, 12) << c.mailCode;  // six steps per pass
    // The sticker is drawn over the 5-digit picture: no clearing with the button face.
    EXPECT_EQ(v.Image1().LinesStartingWith("PenColor 0,255,0").size(), 1u) << c.mailCode;
    EXPECT_EQ(v.Image1().LinesStartingWith("PenColor 240,240,240").size(), 0u) << c.mailCode;
  }
}

}  // namespace
}  // namespace corvant
