#include <cstdlib>
#include <vector>

#include "common/convert.h"
#include "presort/lookups.h"
#include "presort/passes.h"

namespace corvant {

namespace {

// What step 4 keeps per 3-digit area while it walks the containers.
struct AreaState {
  long long eligible = 0;       // pieces in eligible containers from the current one on
  std::vector<int> containers;  // eligible containers of the area, ascending
  std::size_t next = 0;         // first entry of containers not yet behind the walk
  std::vector<int> markedRows;  // rows marked -1, in row order
  long long marked = 0;         // their pieces
};

}  // namespace

void ThreeDigitPass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const MailCode code = s.mailCode;
  const bool flats = IsFlats(code);
  const bool upgradable = code == MailCode::kRul;
  const int groupMinimum = upgradable ? 1 : 10;
  const int areaMinimum = flats ? FlatsReceptacleMinimum(ctx.settings) : 150;
  // Containers in 5-digit letter trays still count towards the size of their area.
  const bool countsEarlier = IsNonautomationOrUpgradableLetters(code);
  const int earlier = s.nextOutput - 1;

  ShowPassPicture(ctx.ui, false, "3", kGreen, upgradable ? "Groups and Trays" : "");

  MakeThreeDigitContainers(ctx, groupMinimum);

  auto eligible = [&](int c) {
    const int o = s.containers[c].output;
    return o == 0 || (countsEarlier && o <= earlier);
  };

  // Index the areas once: their eligible containers and their marked rows. Containers made
  // below carry the new receptacle's number and are never eligible.
  const int firstNew = s.nextContainer;
  std::vector<AreaState> areas(1000);
  std::vector<int> prefixOf(static_cast<std::size_t>(firstNew), 0);
  for (int c = 1; c < firstNew; ++c) {
    if (!eligible(c)) continue;
    const int k = LabelPrefix(s.containers[c].label);
    prefixOf[c] = k;
    areas[k].eligible += s.containers[c].count;
    areas[k].containers.push_back(c);
  }
  for (int r = 1; r <= s.zipRowCount; ++r) {
    const ZipRow& row = s.zipRows[r];
    if (row.container != -1) continue;
    AreaState& a = areas[row.zip / 100];
    a.markedRows.push_back(r);
    a.marked += row.count;
  }

  auto visit = [&](int t, int k) {
    AreaState& a = areas[k];
    long long sum = a.eligible;
    // A small area gets a receptacle only in the mailer's own SCF.
    if (sum < areaMinimum && (sum <= 0 || OutsideMailerScf(ctx, k))) return;
    sum += a.marked;
    const bool anyMarked = !a.markedRows.empty();
    const std::string rate = sum < areaMinimum ? kRateBasic : kRateThreeFiveDigit;

    const int o = s.nextOutput;
    long long n = 0;
    while (a.next < a.containers.size() && a.containers[a.next] < t) ++a.next;
    for (std::size_t i = a.next; i < a.containers.size(); ++i) {
      Container& c = s.containers[a.containers[i]];
      if (c.output != 0) continue;
      c.output = o;
      n += c.count;
      a.eligible -= c.count;
    }
    if (n == 0) return;

    const int v = PostalTables::ChartValue(ctx.tables.ThreeDigitChart(), k);
    const std::string destination = ctx.tables.ThreeDigitList()[std::abs(v)] + " " + ZeroPad(k, 3);

    if (anyMarked) {
      // The rows too small for a package of their own ride along in one more container.
      const int made = s.nextContainer;
      int total = 0;
      bool oneZip = true;
      const int firstZip = s.zipRows[a.markedRows.front()].zip;
      for (int r : a.markedRows) {
        s.zipRows[r].container = made;
        total += s.zipRows[r].count;
        oneZip = oneZip && s.zipRows[r].zip == firstZip;
      }
      a.markedRows.clear();
      a.marked = 0;
      s.containers.push_back(
          Container{total, oneZip ? FiveDigitLabel(firstZip) : ThreeDigitLabel(k), o});
      n += total;
      s.assignedPieces += total;
      ++s.nextContainer;
    }

    Receptacle out;
    out.count = static_cast<int>(n);
    out.destination = destination;
    out.rate = rate;
    out.entry = EntryDiscount(ctx, ReceptacleLevel::kThreeDigit,
                              destination.substr(destination.size() - 3));
    s.outputs.push_back(std::move(out));
    s.placedPieces += static_cast<int>(n);
    ++s.nextOutput;
  };

  for (int t = 1; t < s.nextContainer; ++t) {
    if (t >= firstNew || !eligible(t)) continue;
    const int k = prefixOf[t];
    visit(t, k);
    // t leaves the part of the walk still ahead.
    if (eligible(t)) areas[k].eligible -= s.containers[t].count;
  }
}

}  // namespace corvant
