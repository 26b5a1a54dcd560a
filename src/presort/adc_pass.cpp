#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/convert.h"
#include "common/progress_picture.h"
#include "presort/area_trays.h"
#include "presort/lookups.h"
#include "presort/passes.h"

namespace corvant {

namespace {

class AdcPassRun {
 public:
  explicit AdcPassRun(PresortContext& ctx)
      : ctx_(ctx), s_(ctx.sort), flats_(IsFlats(ctx.sort.mailCode)) {
    if (flats_) {
      r_ = FlatsReceptacleMinimum(ctx.settings);
    } else {
      r_ = FullTrayThreshold(ctx.settings);
      m_ = TrayMaximum(ctx.settings);
    }
  }

  void Run() {
    ShowPassPicture(ctx_.ui, true, "A", kPink, "");
    // ADC packages of the loose rows of every ADC with at least 10 of them.
    ProgressPacer pacer(ctx_.ui, s_.zipRowCount);
    pacer.Start();
    PackAreaGroups(
        s_, ContainerLevel::kAdc, 10, [this](int r) { return AdcOfRow(r); },
        [&](int r) { pacer.Advance(r); });
    for (int c = 1; c < s_.nextContainer; ++c) {
      if (s_.containers[c].output > 0) continue;
      // A container of no ADC has no ADC tray to go to; the mixed pass takes it.
      const int a = AdcOfContainer(c);
      if (a > 0) MakeTray(c, a);
    }
  }

 private:
  int AdcOfPrefix(int prefix) const {
    return PostalTables::ChartValue(ctx_.tables.AdcChart(), prefix);
  }
  int AdcOfRow(int r) const { return AdcOfPrefix(s_.zipRows[r].zip / 100); }

  int AdcOfContainer(int c) {
    if (static_cast<int>(adcOf_.size()) <= c)
      adcOf_.resize(static_cast<std::size_t>(c) + 1, kUnknown);
    int& a = adcOf_[static_cast<std::size_t>(c)];
    if (a == kUnknown) {
      const std::string& label = s_.containers[c].label;
      a = HasLevel(label, ContainerLevel::kAdc) ? StrToInt(label.substr(3))
                                                : AdcOfPrefix(LabelPrefix(label));
    }
    return a;
  }

  void MakeTray(int c, int a) {
    // An ADC too small for a tray from one container on stays so from every later one: its
    // unplaced containers only ever become fewer during the pass.
    if (shortAdcs_.count(a) != 0) return;
    int sum = 0, x = 0;
    for (int t = c; t < s_.nextContainer; ++t) {
      if (s_.containers[t].output > 0 || AdcOfContainer(t) != a) continue;
      sum += s_.containers[t].count;
      if (!HasLevel(s_.containers[t].label, ContainerLevel::kAdc)) x += s_.containers[t].count;
    }
    if (sum < r_) {
      shortAdcs_.insert(a);
      return;
    }

    const int o = s_.nextOutput;
    if (flats_ || sum <= m_) {
      for (int t = c; t < s_.nextContainer; ++t) {
        if (s_.containers[t].output <= 0 && AdcOfContainer(t) == a) s_.containers[t].output = o;
      }
    } else {
      sum = FillTrayWithSplit(s_, c, o, a, r_, m_, [this](int t) { return AdcOfContainer(t); });
      // Only letters split, and their rate does not depend on the 5- and 3-digit share.
      x = 0;
    }

    // Loose rows of this ADC ride along when the tray has room for all of them.
    std::vector<int> loose;
    int looseCount = 0;
    for (int r : RowsOfAdc(a)) {
      if (s_.zipRows[r].container <= 0) {
        loose.push_back(r);
        looseCount += s_.zipRows[r].count;
      }
    }
    const bool looseJoin = !loose.empty() && (flats_ || (sum <= m_ - 9 && sum + looseCount <= m_));
    if (looseJoin) sum += looseCount;

    const std::string destination = "$" + ctx_.tables.AdcList()[a];
    if (looseJoin) {
      const int k = s_.nextContainer++;
      const std::string label = LooseLabel(loose, a);
      s_.containers.push_back(Container{looseCount, label, o});
      for (int r : loose) s_.zipRows[r].container = k;
      s_.assignedPieces += looseCount;
      if (IsFiveOrThreeDigitLabel(label)) x += looseCount;
    }

    std::string rate = kRateBasic;
    if (s_.mailCode == MailCode::kRaf && x > 0) {
      rate = x < sum ? MixedRate(x) : kRateThreeFiveDigit;
    }
    const std::string entry = EntryDiscount(ctx_, ReceptacleLevel::kAdc, LastWordCode(destination));
    s_.outputs.push_back(Receptacle{sum, destination, entry, rate});
    s_.placedPieces += sum;
    ++s_.nextOutput;
  }

  // The rows of an ADC in row order, indexed once and extended by the rows a split appends,
  // so a tray finds its loose rows without walking every row of the mailing.
  const std::vector<int>& RowsOfAdc(int a) {
    while (indexedRows_ < s_.zipRowCount) {
      ++indexedRows_;
      const int adc = AdcOfRow(indexedRows_);
      if (adc > 0) rowsOfAdc_[adc].push_back(indexedRows_);
    }
    return rowsOfAdc_[a];
  }

  std::string LooseLabel(const std::vector<int>& loose, int a) const {
    const std::string adLabel = ContainerLabel(ContainerLevel::kAdc, IntToStr(a));
    std::string label = CommonRowsLabel(s_, loose, "");
    if (!label.empty()) return label;
    if (s_.mailCode == MailCode::kRnaf) {
      const TextList& scfChart = ctx_.tables.ScfChart();
      const int scf = PostalTables::ChartValue(scfChart, s_.zipRows[loose.front()].zip / 100);
      bool oneScf = scf > 0;
      for (int r : loose) {
        oneScf = oneScf && PostalTables::ChartValue(scfChart, s_.zipRows[r].zip / 100) == scf;
      }
      if (oneScf) {
        const std::string& line = ctx_.tables.ScfList()[scf];
        const int q = StrToInt(line.size() >= 3 ? line.substr(line.size() - 3) : line);
        return AdcOfPrefix(q) == a ? ContainerLabel(ContainerLevel::kScf, IntToStr(q)) : adLabel;
      }
    }
    return adLabel;
  }

  static constexpr int kUnknown = -2147483647;
  PresortContext& ctx_;
  SortTables& s_;
  bool flats_;
  int r_ = 0;
  int m_ = 0;
  std::vector<int> adcOf_;
  std::unordered_set<int> shortAdcs_;
  std::unordered_map<int, std::vector<int>> rowsOfAdc_;
  int indexedRows_ = 0;
};

}  // namespace

void AdcPass(PresortContext& ctx) { AdcPassRun(ctx).Run(); }

}  // namespace corvant
