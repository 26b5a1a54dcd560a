#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "common/convert.h"
#include "presort/lookups.h"
#include "presort/passes.h"

namespace corvant {

namespace {

constexpr int kSchemeMinimum = 150;

// What the tray step keeps per scheme while it walks the containers.
struct SchemeState {
  long long unplaced = 0;       // pieces in unplaced containers from the current one on
  std::vector<int> containers;  // unplaced containers of the scheme, ascending
  std::size_t next = 0;         // first entry not yet behind the walk
};

}  // namespace

void SchemePass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const PostalTables& t = ctx.tables;

  ShowPassPicture(ctx.ui, false, "3", kGreen, "Groups and Trays");

  MakeThreeDigitContainers(ctx, 1);

  // The scheme of every unplaced container, looked up once. No container is added below.
  const int end = s.nextContainer;
  std::vector<int> schemeOf(static_cast<std::size_t>(end), 0);
  std::unordered_map<int, SchemeState> schemes;
  for (int c = 1; c < end; ++c) {
    if (s.containers[c].output != 0) continue;
    const int key = StrToInt(SchemeKey(t, LabelPrefixText(s.containers[c].label)));
    schemeOf[c] = key;
    SchemeState& st = schemes[key];
    st.unplaced += s.containers[c].count;
    st.containers.push_back(c);
  }

  for (int u = 1; u < end; ++u) {
    if (s.containers[u].output != 0) continue;
    const int key = schemeOf[u];
    SchemeState& st = schemes[key];
    const long long sum = st.unplaced;
    // A small scheme gets a tray only in the mailer's own SCF.
    if (sum < kSchemeMinimum && (sum <= 0 || OutsideMailerScf(ctx, key))) {
      st.unplaced -= s.containers[u].count;
      continue;
    }
    const int o = s.nextOutput;
    while (st.next < st.containers.size() && st.containers[st.next] < u) ++st.next;
    for (std::size_t i = st.next; i < st.containers.size(); ++i) {
      Container& c = s.containers[st.containers[i]];
      if (c.output != 0) continue;
      c.output = o;
      st.unplaced -= c.count;
    }

    Receptacle out;
    out.count = static_cast<int>(sum);
    const std::string& schemeLine = t.SchemeChart()[key];
    if (schemeLine == "0") {
      const int v = PostalTables::ChartValue(t.ThreeDigitChart(), key);
      out.destination = t.ThreeDigitList()[std::abs(v)] + " " + ZeroPad(key, 3);
    } else {
      out.destination = t.SchemeList()[StrToInt(schemeLine)];
    }
    out.rate = sum >= kSchemeMinimum ? kRateThreeDigit : kRateBasic;
    out.entry = EntryDiscount(ctx, ReceptacleLevel::kScheme, IntToStr(key));
    s.outputs.push_back(std::move(out));
    s.placedPieces += static_cast<int>(sum);
    ++s.nextOutput;
  }
}

}  // namespace corvant
