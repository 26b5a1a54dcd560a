#include <unordered_set>
#include <vector>

#include "common/convert.h"
#include "common/progress_picture.h"
#include "presort/area_trays.h"
#include "presort/lookups.h"
#include "presort/passes.h"

namespace corvant {

namespace {

int AadcOfPrefix(const PresortContext& ctx, int prefix) {
  return PostalTables::ChartValue(ctx.tables.AadcChart(), prefix);
}

}  // namespace

void AadcPass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const bool upgradable = s.mailCode == MailCode::kRul;
  const int r = upgradable ? FullTrayThreshold(ctx.settings) : 150;
  const int m = upgradable ? TrayMaximum(ctx.settings) : 0;

  ShowPassPicture(ctx.ui, true, "A", kPink, "");
  s.groups = {AreaGroup{}};

  // Every container here carries a 5-digit or 3-digit label, so its AADC follows its prefix;
  // containers appended by a split get theirs when first asked.
  std::vector<int> aadcOf;
  auto aadcOfContainer = [&](int c) {
    while (static_cast<int>(aadcOf.size()) <= c) {
      const int k = static_cast<int>(aadcOf.size());
      aadcOf.push_back(k == 0 ? 0 : AadcOfPrefix(ctx, LabelPrefix(s.containers[k].label)));
    }
    return aadcOf[static_cast<std::size_t>(c)];
  };

  // An AADC too small for a tray from one container on stays so from every later one: its
  // unplaced containers only ever become fewer during the pass.
  std::unordered_set<int> shortAadcs;
  ProgressPacer pacer(ctx.ui, s.nextContainer - 1);
  pacer.Start();
  for (int c = 1; c < s.nextContainer; ++c) {
    pacer.Advance(c);
    if (s.containers[c].output > 0) continue;
    // A prefix of no AADC has no AADC tray; its pieces go to the mixed tray.
    const int a = aadcOfContainer(c);
    if (a <= 0 || shortAadcs.count(a) != 0) continue;
    int sum = 0;
    for (int t = c; t < s.nextContainer; ++t) {
      if (s.containers[t].output <= 0 && aadcOfContainer(t) == a) sum += s.containers[t].count;
    }
    if (sum < r) {
      shortAadcs.insert(a);
      continue;
    }
    const int o = s.nextOutput;
    if (!upgradable || sum <= m) {
      for (int t = c; t < s.nextContainer; ++t) {
        if (s.containers[t].output <= 0 && aadcOfContainer(t) == a) s.containers[t].output = o;
      }
    } else {
      sum = FillTrayWithSplit(s, c, o, a, r, m, aadcOfContainer);
    }
    const std::string destination = "$" + ctx.tables.AadcList()[a];
    const std::string entry = EntryDiscount(ctx, ReceptacleLevel::kAadc, LastWordCode(destination));
    s.outputs.push_back(Receptacle{sum, destination, entry, kRateBasic});
    s.placedPieces += sum;
    ++s.nextOutput;
  }
  pacer.Advance(s.nextContainer - 1);
}

void AadcContainerStep(PresortContext& ctx) {
  PackAreaGroups(
      ctx.sort, ContainerLevel::kAadc, 1,
      [&](int r) { return AadcOfPrefix(ctx, ctx.sort.zipRows[r].zip / 100); }, [](int) {});
}

}  // namespace corvant
