/*
 * Runs the 5-digit pass and then the area pass on generated mailings in two ways: the pass under
 * test and its literal counterpart from literal_passes.h. Each runs on its own fixture, built the
 * same way from the same seed. After each pass the tables must keep their bookkeeping rules, and
 * both fixtures must hold equal tables, so the literal walk serves as the reference for the faster
 * code. The test covers eleven setups and eight sizes.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/convert.h"
#include "fixture_network.h"
#include "literal_passes.h"
#include "presort/passes.h"

namespace corvant {
namespace {

// A generated mailing: a few heavy zips (trays, splits) and many light ones (packages, loose
// rows) over the fixture's areas, with rejected and flagged pieces mixed in.
void Generate(PresortFixture& f, int pieces, unsigned seed) {
  // Seeded, so a failing case can be rerun from the seed printed in where.
  std::mt19937 rng(seed);
  const int prefixes[] = {5, 12, 13, 14, 15, 16, 17, 900};
  const char* cities[] = {"", "Lee MA", "LENOX ma", "Holtsville NY"};
  std::vector<int> heavy;
  // Four heavy zips share 40 of every 100 rolls between them, which is enough to fill trays and
  // force splits at the larger sizes.
  for (int i = 0; i < 4; ++i) heavy.push_back(prefixes[rng() % 8] * 100 + rng() % 100);
  for (int i = 0; i < pieces; ++i) {
    const unsigned roll = rng() % 100;
    // Rolls 40 to 79 use only five zips per prefix (endings 00 to 04), so those zips gather
    // package-sized groups; rolls 80 to 99 spread over a hundred zips and mostly stay loose.
    int zip = roll < 40
                  ? heavy[rng() % heavy.size()]
                  : prefixes[rng() % 8] * 100 + static_cast<int>(rng() % (roll < 80 ? 5 : 100));
    int code = zip;
    // Roll 34 makes the piece rejected (-zip) and roll 46 flags it as zip + 300000; roll 0 passes
    // both tests and ends flagged, because the second assignment starts again from zip.
    if (roll % 17 == 0) code = -zip;
    if (roll % 23 == 0) code = zip + 300000;
    f.AddPieces(code, 1, cities[rng() % 4]);
  }
}

void ExpectInvariants(const PresortFixture& f, const std::string& where) {
  const SortTables& s = f.sort;
  // Slot 0 of each table is unused, so a table of n entries has n+1 slots and the next free number
  // equals the size.
  ASSERT_EQ(static_cast<int>(s.zipRows.size()), s.zipRowCount + 1) << where;
  ASSERT_EQ(static_cast<int>(s.containers.size()), s.nextContainer) << where;
  ASSERT_EQ(static_cast<int>(s.outputs.size()), s.nextOutput) << where;

  // Rows hold every valid piece once: per zip, the rows add up to its pieces.
  std::map<int, int> piecesOfZip, rowsOfZip;
  for (int i = 1; i <= f.pieces.piecesRead; ++i) {
    // Only positive codes are valid pieces; the remainder by kZipLimit counts a flagged code under
    // its own zip, where the pass sorts it.
    if (f.pieces.zips[i] > 0) ++piecesOfZip[f.pieces.zips[i] % kZipLimit];
  }
  int previous = -1;
  for (int r = 1; r <= s.zipRowCount; ++r) {
    const ZipRow& row = s.zipRows[r];
    // Equal zips may repeat, since a split zip gives one row per tray.
    EXPECT_GE(row.zip, previous) << where << " rows out of zip order at " << r;
    previous = row.zip;
    EXPECT_GT(row.count, 0) << where;
    // Both -1 and 0 are allowed here; only positive numbers name a container, so only those rows
    // are summed below.
    EXPECT_GE(row.container, -1) << where;
    EXPECT_LT(row.container, s.nextContainer) << where;
    rowsOfZip[row.zip] += row.count;
  }
  EXPECT_EQ(rowsOfZip, piecesOfZip) << where;

  std::vector<int> containerSum(s.containers.size(), 0);
  for (int r = 1; r <= s.zipRowCount; ++r) {
    if (s.zipRows[r].container > 0) containerSum[s.zipRows[r].container] += s.zipRows[r].count;
  }
  std::vector<int> outputSum(s.outputs.size(), 0);
  for (int c = 1; c < s.nextContainer; ++c) {
    EXPECT_EQ(s.containers[c].count, containerSum[c]) << where << " container " << c;
    // Output 0 leaves a container without a receptacle, so its pieces count toward no receptacle
    // and not toward placedPieces.
    EXPECT_GE(s.containers[c].output, 0) << where;
    EXPECT_LT(s.containers[c].output, s.nextOutput) << where;
    if (s.containers[c].output > 0) outputSum[s.containers[c].output] += s.containers[c].count;
  }
  int placed = 0;
  for (int o = 1; o < s.nextOutput; ++o) {
    const Receptacle& out = s.outputs[o];
    EXPECT_EQ(out.count, outputSum[o]) << where << " receptacle " << o;
    EXPECT_TRUE(out.entry == "DBMC" || out.entry == "DSCF" || out.entry == "None") << where;
    EXPECT_FALSE(out.rate.empty()) << where;
    EXPECT_FALSE(out.destination.empty()) << where;
    placed += out.count;
  }
  // placedPieces must equal the pieces held in receptacles, not the valid pieces read, since loose
  // rows and containers without a receptacle stay out.
  EXPECT_EQ(s.placedPieces, placed) << where;
}

struct MailingSetup {
  const char* mailCode;
  int trayMax;
  const char* weight;
  const char* mailerZip;
  const char* send;
};

TEST(FirstHalfTest, InvariantsAndTheLiteralWalkOnGeneratedMailings) {
  const MailingSetup setups[] = {
      {"RNAL", 200, "", "01201", "0"},  {"RNAL", 150, "", "01501", "1"},
      {"RNAL", 12, "", "90001", "2"},   {"RNAL", 5, "", "01201", "1"},
      {"RUL", 200, "", "01201", "2"},   {"RUL", 100, "", "01601", "1"},
      {"RAL", 500, "", "01201", "0"},   {"RAL", 500, "", "01501", "1"},
      {"RNAF", 500, "", "01201", "1"},  {"RNAF", 500, "3.2", "90001", "2"},
      {"RAF", 500, "16", "01301", "1"},
  };
  const int sizes[] = {0, 1, 9, 40, 151, 400, 1000, 3000};
  // Each setup and size pair gets its own seed, counting up from 2.
  unsigned seed = 1;
  for (const MailingSetup& setup : setups) {
    for (int size : sizes) {
      ++seed;
      const std::string where = std::string(setup.mailCode) + " max " + IntToStr(setup.trayMax) +
                                " pieces " + IntToStr(size) + " seed " + IntToStr(seed);
      PresortFixture fast(setup.mailCode, setup.trayMax), literal(setup.mailCode, setup.trayMax);
      // Both fixtures get the same settings and the same generated pieces, so any difference
      // between their tables comes from the passes.
      for (PresortFixture* f : {&fast, &literal}) {
        SetPieceWeight(f->settings, setup.weight);
        SetMailer(f->settings, setup.mailerZip, setup.send);
        Generate(*f, size, seed);
        f->StartSort();
      }
      auto fc = fast.Context();
      auto lc = literal.Context();

      FiveDigitPass(fc);
      LiteralFiveDigitPass(lc);
      ExpectInvariants(fast, where + " after the 5-digit pass");
      EXPECT_EQ(fast.sort, literal.sort) << where << " 5-digit";

      const std::string code = setup.mailCode;
      // For RUL and RAL both tables go through the same LiteralDropUnplacedContainers step, so
      // they stay equal going into the area pass.
      if (code == "RUL" || code == "RAL") {
        LiteralDropUnplacedContainers(fast.sort);
        LiteralDropUnplacedContainers(literal.sort);
      }
      // RAL takes the scheme pass in place of the 3-digit pass.
      if (code == "RAL") {
        SchemePass(fc);
        LiteralSchemePass(lc);
      } else {
        ThreeDigitPass(fc);
        LiteralThreeDigitPass(lc);
      }
      ExpectInvariants(fast, where + " after the area pass");
      EXPECT_EQ(fast.sort, literal.sort) << where << " area pass";
      EXPECT_EQ(OutputLines(fast.sort), OutputLines(literal.sort)) << where;
    }
  }
}

}  // namespace
}  // namespace corvant
