/*
 * Checks the 5-digit pass case by case against expected tables written as text. Each case names a
 * mail code, a tray maximum, a piece weight and batches of pieces. RunCase builds a fixture from
 * them, starts the sort, runs FiveDigitPass once and compares rows, containers and receptacles
 * through ExpectSortTables. The groups cover splitting and container minimums, receptacle minimums
 * with the area test, destination cities, the entry discount of trays and the progress picture
 * shown while the pass runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_network.h"
#include "presort/passes.h"

namespace corvant {
namespace {

using Lines = std::vector<std::string>;

// Expected rows read "zip count container", containers read "label|count|receptacle" and
// receptacles read "count|destination|entry|rate", the formats produced by RowLines,
// ContainerLines and OutputLines.
struct FiveDigitCase {
  const char* name;
  const char* mailCode;
  int trayMax;
  const char* weight;  // "" for none
  std::vector<PieceBatch> pieces;
  Lines rows, containers, outputs;
};

void RunCase(const FiveDigitCase& c) {
  PresortFixture f(c.mailCode, c.trayMax);
  SetPieceWeight(f.settings, c.weight);
  f.AddPieces(c.pieces);
  // StartSort must come after AddPieces, because it takes the rejected count as already assigned.
  f.StartSort();
  auto ctx = f.Context();
  FiveDigitPass(ctx);
  ExpectSortTables(f.sort, c.rows, c.containers, c.outputs, c.name);
}

TEST(FiveDigitPassTest, SplittingAndContainerMinimums) {
  // Worked example: 450 pieces with a tray maximum of 200 split into rows of 200, 200 and 50. For
  // RNAL the 50 becomes a third container with receptacle 0, a package; for RUL they stay a loose
  // row with container 0. With 409 pieces the remainder of 9 is below the package minimum of ten
  // and stays loose.
  const FiveDigitCase cases[] = {
      {"nonautomation letters split a big zip into trays of the maximum",
       "RNAL",
       200,
       "",
       {{1201, 450, "Pittsfield MA"}},
       {"1201 200 1", "1201 200 2", "1201 50 3"},
       {"5D 01201|200|1", "5D 01201|200|2", "5D 01201|50|0"},
       {"200|PITTSFIELD MA 01201|None|3/5-Digit", "200|PITTSFIELD MA 01201|None|3/5-Digit"}},
      {"upgradable letters leave a remainder below the tray minimum as a loose row",
       "RUL",
       200,
       "",
       {{1201, 450, "Pittsfield MA"}},
       {"1201 200 1", "1201 200 2", "1201 50 0"},
       {"5D 01201|200|1", "5D 01201|200|2"},
       {"200|PITTSFIELD MA 01201|None|3/5-Digit", "200|PITTSFIELD MA 01201|None|3/5-Digit"}},
      {"a split remainder just below the package minimum stays loose",
       "RNAL",
       200,
       "",
       {{1201, 409}},
       {"1201 200 1", "1201 200 2", "1201 9 0"},
       {"5D 01201|200|1", "5D 01201|200|2"},
       {"200|<<CITY NOT READ>> 01201|None|3/5-Digit",
        "200|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"automation letters never split",
       "RAL",
       200,
       "",
       {{1201, 450}},
       {"1201 450 1"},
       {"5D 01201|450|1"},
       {"450|<<CITY NOT READ>> 01201|None|5-Digit"}},
      {"rows in ascending zip order, rejected pieces skipped",
       "RNAL",
       500,
       "",
       {{1234, 1}, {501, 1}, {-1299, 3}, {1234, 1}},
       {"501 1 0", "1234 2 0"},
       {},
       {}},
      {"flagged pieces are sorted under their zip",
       "RNAL",
       500,
       "",
       {{301201, 6}, {1201, 5}, {401201, 1}},
       {"1201 12 1"},
       {"5D 01201|12|0"},
       {}},
      {"package minimum of ten",
       "RNAL",
       500,
       "",
       {{1201, 9}, {1301, 10}},
       {"1201 9 0", "1301 10 1"},
       {"5D 01301|10|0"},
       {}},
  };
  // Each case runs on a fresh fixture, so no state passes from one case to the next.
  for (const auto& c : cases) RunCase(c);
}

TEST(FiveDigitPassTest, ReceptacleMinimumsAndTheAreaTest) {
  // With a maximum of 160, 140 pieces of 01201 make a tray only when at least ten more pieces of
  // prefix 012 back them, either as one package or as loose rows adding up to ten. Nine pieces are
  // too few, and ten pieces in prefix 013, another area, do not count. For RAL, 150 pieces are the
  // least that make a tray; flats skip the area test, and the piece weight sets how many pieces
  // fill a sack.
  const FiveDigitCase cases[] = {
      {"160 alone in its area",
       "RNAL",
       200,
       "",
       {{1201, 160}},
       {"1201 160 1"},
       {"5D 01201|160|1"},
       {"160|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"152 alone in its area",
       "RNAL",
       200,
       "",
       {{1201, 152}},
       {"1201 152 1"},
       {"5D 01201|152|1"},
       {"152|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"140 alone in its area is no tray",
       "RNAL",
       160,
       "",
       {{1201, 140}},
       {"1201 140 1"},
       {"5D 01201|140|0"},
       {}},
      {"140 with a package of 10 in its area",
       "RNAL",
       160,
       "",
       {{1201, 140}, {1202, 10}},
       {"1201 140 1", "1202 10 2"},
       {"5D 01201|140|1", "5D 01202|10|0"},
       {"140|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"140 with 9 loose pieces: too few to count",
       "RNAL",
       160,
       "",
       {{1201, 140}, {1202, 9}},
       {"1201 140 1", "1202 9 0"},
       {"5D 01201|140|0"},
       {}},
      {"140 with 5 + 5 loose pieces",
       "RNAL",
       160,
       "",
       {{1201, 140}, {1202, 5}, {1203, 5}},
       {"1201 140 1", "1202 5 0", "1203 5 0"},
       {"5D 01201|140|1"},
       {"140|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"140 with 5 + 5 loose pieces in another area",
       "RNAL",
       160,
       "",
       {{1201, 140}, {1302, 5}, {1303, 5}},
       {"1201 140 1", "1302 5 0", "1303 5 0"},
       {"5D 01201|140|0"},
       {}},
      {"upgradable: loose rows count only from the tray minimum on",
       "RUL",
       160,
       "",
       {{1201, 140}, {1202, 10}},
       {"1201 140 1", "1202 10 0"},
       {"5D 01201|140|0"},
       {}},
      {"upgradable: two containers of one area",
       "RUL",
       160,
       "",
       {{1201, 140}, {1202, 125}},
       {"1201 140 1", "1202 125 2"},
       {"5D 01201|140|1", "5D 01202|125|2"},
       {"140|<<CITY NOT READ>> 01201|None|3/5-Digit",
        "125|<<CITY NOT READ>> 01202|None|3/5-Digit"}},
      {"automation 149", "RAL", 500, "", {{1201, 149}}, {"1201 149 0"}, {}, {}},
      {"automation 150",
       "RAL",
       500,
       "",
       {{1201, 150}},
       {"1201 150 1"},
       {"5D 01201|150|1"},
       {"150|<<CITY NOT READ>> 01201|None|5-Digit"}},
      {"flats 3.2 ounces: 75 make a sack",
       "RNAF",
       500,
       "3.2",
       {{1201, 75}, {1301, 74}},
       {"1201 75 1", "1301 74 2"},
       {"5D 01201|75|1", "5D 01301|74|0"},
       {"75|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"flats 1.5 ounces: 125 make a sack",
       "RAF",
       500,
       "1.5",
       {{1201, 125}, {1301, 124}},
       {"1201 125 1", "1301 124 2"},
       {"5D 01201|125|1", "5D 01301|124|0"},
       {"125|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
      {"flats have no area test",
       "RNAF",
       500,
       "16",
       {{1201, 15}},
       {"1201 15 1"},
       {"5D 01201|15|1"},
       {"15|<<CITY NOT READ>> 01201|None|3/5-Digit"}},
  };
  for (const auto& c : cases) RunCase(c);
}

TEST(FiveDigitPassTest, DestinationCities) {
  // The destination comes from the first piece whose code is exactly the zip, upper-cased. Flagged
  // pieces never supply it, and an empty city gives <<CITY NOT READ>>. Prefix 014 carries -4 in
  // the fixture's 3-digit chart, and entry 4 of that list, AMHERST MA, is used whatever city the
  // pieces carry.
  const FiveDigitCase cases[] = {
      {"first exact piece gives the city, upper-cased",
       "RAL",
       500,
       "",
       {{301201, 1, "Wrong MA"}, {1201, 149, "Lee MA"}, {1201, 1, "Lenox MA"}},
       {"1201 151 1"},
       {"5D 01201|151|1"},
       {"151|LEE MA 01201|None|5-Digit"}},
      {"the first exact piece wins even without a city",
       "RAL",
       500,
       "",
       {{1201, 1, ""}, {1201, 149, "Lee MA"}},
       {"1201 150 1"},
       {"5D 01201|150|1"},
       {"150|<<CITY NOT READ>> 01201|None|5-Digit"}},
      {"only flagged pieces name the city: not read",
       "RAL",
       500,
       "",
       {{301201, 150, "Lee MA"}},
       {"1201 150 1"},
       {"5D 01201|150|1"},
       {"150|<<CITY NOT READ>> 01201|None|5-Digit"}},
      {"a unique-city area names itself",
       "RAL",
       500,
       "",
       {{1401, 150, "Other MA"}},
       {"1401 150 1"},
       {"5D 01401|150|1"},
       {"150|AMHERST MA 01401|None|5-Digit"}},
      {"zip 00501 keeps its zeros",
       "RAL",
       500,
       "",
       {{501, 150, "Holtsville NY"}},
       {"501 150 1"},
       {"5D 00501|150|1"},
       {"150|HOLTSVILLE NY 00501|None|5-Digit"}},
  };
  for (const auto& c : cases) RunCase(c);
}

TEST(FiveDigitPassTest, EntryDiscountOfFiveDigitTrays) {
  const struct {
    const char* send;
    const char* mailerZip;
    Lines entries;
  } cases[] = {
      // Trays in zip order: 01301, 01501, 90001.
      {"2", "01201", {"DBMC", "DBMC", "None"}},
      {"1", "01201", {"DSCF", "None", "None"}},
      {"1", "01501", {"None", "DSCF", "None"}},
      {"0", "01201", {"None", "None", "None"}},
  };
  // Worked example: the fixture puts 013 and 015 under BMC 1 with the mailer's 012, and 900 under
  // BMC 3, so send 2 from 01201 gives DBMC, DBMC, None. Send 1 compares SCFs instead: 013 shares
  // SCF 1 with 012 while 015 is SCF 3, so 01501 gets DSCF only when the mailer is in 015. Send 0
  // gives no discount.
  for (const auto& c : cases) {
    PresortFixture f("RAL");
    SetMailer(f.settings, c.mailerZip, c.send);
    f.AddPieces(1301, 150);
    f.AddPieces(90001, 150);
    f.AddPieces(1501, 150);
    f.StartSort();
    auto ctx = f.Context();
    FiveDigitPass(ctx);
    Lines entries;
    // Slot 0 of the receptacles is unused.
    for (std::size_t o = 1; o < f.sort.outputs.size(); ++o) {
      entries.push_back(f.sort.outputs[o].entry);
    }
    EXPECT_EQ(entries, c.entries) << c.send;
  }
}

TEST(FiveDigitPassTest, ProgressPicture) {
  const struct {
    const char* mailCode;
    const char* caption;
  } cases[] = {{"RNAL", "Packages and Trays"},
               {"RUL", "Trays"},
               {"RAL", "Trays"},
               {"RNAF", "Packages and Sacks"},
               {"RAF", "Packages and Sacks"}};
  for (const auto& c : cases) {
    for (int n : {0, 3, 1000}) {
      PresortFixture f(c.mailCode);
      // Two rejected pieces precede n valid ones; the expectations below are the same for 0, 3 and
      // 1000 pieces, so neither the picture nor the number of event calls may depend on the piece
      // count.
      f.AddPieces(-5, 2);
      f.AddPieces(1201, n);
      f.StartSort();
      auto ctx = f.Context();
      FiveDigitPass(ctx);
      const RecordingProgressView& v = f.ui.progress;
      EXPECT_EQ(v.top, "Building");
      EXPECT_EQ(v.bottom, c.caption);
      EXPECT_EQ(v.sticker, "D");
      EXPECT_TRUE(v.IsVisible(ProgressPart::Stckr));
      // Five letters first, then one step per fifth, ending with none.
      EXPECT_EQ(f.ui.processEventsCalls, 6) << c.mailCode << " " << n;
      // Exactly one line drawn in pure red is expected in the first image.
      EXPECT_EQ(f.ui.progress.Image1().LinesStartingWith("PenColor 255,0,0").size(), 1u);
    }
  }
}

}  // namespace
}  // namespace corvant
