#include <optional>
#include <vector>

#include "common/convert.h"
#include "common/progress_picture.h"
#include "presort/lookups.h"
#include "presort/passes.h"

namespace corvant {

namespace {

// A 5-digit tray of nonautomation or upgradable letters below this size needs a 3-digit area
// of at least this many pieces behind it.
constexpr int kAreaMinimum = 150;

struct FiveDigitThresholds {
  int receptacle = 0;  // R
  int container = 0;   // C
  int split = 0;       // M; 0: zips are never split
  std::string caption;
};

FiveDigitThresholds ThresholdsFor(const Settings& settings, MailCode code) {
  FiveDigitThresholds t;
  if (code == MailCode::kRal) {
    t.receptacle = t.container = 150;
    t.caption = "Trays";
  } else if (IsFlats(code)) {
    t.receptacle = FlatsReceptacleMinimum(settings);
    t.container = 10;
    t.caption = "Packages and Sacks";
  } else {
    t.receptacle = FullTrayThreshold(settings);
    t.container = code == MailCode::kRul ? t.receptacle : 10;
    t.split = TrayMaximum(settings);
    t.caption = code == MailCode::kRul ? "Trays" : "Packages and Trays";
  }
  return t;
}

}  // namespace

void FiveDigitPass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const PieceStore& pieces = ctx.pieces;
  const MailCode code = s.mailCode;
  const FiveDigitThresholds th = ThresholdsFor(ctx.settings, code);
  const bool splits = IsNonautomationOrUpgradableLetters(code);
  const bool areaTest = splits;

  ShowPassPicture(ctx.ui, true, "D", kRed, th.caption);

  // Zip rows: one per zip in ascending order. Counting by zip gives the same rows and counts as
  // inserting each new zip before the first greater one.
  ProgressPacer pacer(ctx.ui, pieces.piecesRead - s.assignedPieces);
  pacer.Start();
  std::vector<int> perZip(kZipLimit, 0);
  long long counted = 0;
  for (int i = 1; i <= pieces.piecesRead; ++i) {
    const int code5 = pieces.zips[i];
    if (code5 <= 0) continue;
    ++perZip[code5 % kZipLimit];
    ++counted;
    pacer.Advance(counted);
  }

  // Containers, splitting zips over trays of at most M pieces where the mail code asks for it.
  // A maximum below 1 would split forever; such a zip stays whole.
  s.zipRows.assign(1, ZipRow{});
  s.placedPieces = 0;
  for (int zip = 0; zip < kZipLimit; ++zip) {
    const int n = perZip[zip];
    if (n == 0) continue;
    s.zipRows.push_back(ZipRow{zip, n, 0});
    if (n < th.container) continue;
    int k = s.nextContainer;
    const std::string label = FiveDigitLabel(zip);
    s.zipRows.back().container = k;
    s.containers.push_back(Container{n, label, 0});
    s.assignedPieces += n;
    if (splits && th.split >= 1) {
      std::size_t current = s.zipRows.size() - 1;
      while (s.zipRows[current].count > th.split) {
        const int rest = s.zipRows[current].count - th.split;
        s.zipRows[current].count = th.split;
        s.containers[k].count = th.split;
        s.zipRows.push_back(ZipRow{zip, rest, 0});
        current = s.zipRows.size() - 1;
        if (rest >= th.container) {
          s.containers.push_back(Container{rest, label, 0});
          s.zipRows[current].container = k + 1;
          ++k;
          ++s.nextContainer;
        }
      }
    }
    ++s.nextContainer;
  }
  s.zipRowCount = static_cast<int>(s.zipRows.size()) - 1;

  // Receptacles. For the area test: the pieces in containers and in unplaced rows per prefix.
  std::vector<long long> containerSum, looseSum;
  if (areaTest) {
    containerSum.assign(1000, 0);
    looseSum.assign(1000, 0);
    for (int k = 1; k < s.nextContainer; ++k) {
      containerSum[LabelPrefix(s.containers[k].label)] += s.containers[k].count;
    }
    for (int r = 1; r <= s.zipRowCount; ++r) {
      if (s.zipRows[r].container == 0) looseSum[s.zipRows[r].zip / 100] += s.zipRows[r].count;
    }
  }
  std::optional<CityIndex> cities;
  for (int k = 1; k < s.nextContainer; ++k) {
    Container& c = s.containers[k];
    const int n = c.count;
    if (n < th.receptacle) continue;
    const int p = LabelPrefix(c.label);
    if (areaTest && n < kAreaMinimum) {
      const long long areaSum = containerSum[p];
      if (areaSum < kAreaMinimum) {
        long long loose = looseSum[p];
        if (loose < th.container) loose = 0;
        if (areaSum + loose < kAreaMinimum) continue;
      }
    }
    c.output = s.nextOutput;
    std::string city;
    const int v = PostalTables::ChartValue(ctx.tables.ThreeDigitChart(), p);
    if (v < 0) {
      city = ctx.tables.ThreeDigitList()[-v];
    } else {
      if (!cities) cities.emplace(pieces);
      city = cities->CityOfZip(StrToInt(c.label.substr(3, 5)));
    }
    if (city.empty()) city = "<<CITY NOT READ>>";
    Receptacle out;
    out.count = n;
    out.destination = city + " " + c.label.substr(3, 5);
    out.rate = code == MailCode::kRal ? kRateFiveDigit : kRateThreeFiveDigit;
    out.entry = EntryDiscount(ctx, ReceptacleLevel::kFiveDigit, c.label.substr(3, 3));
    s.outputs.push_back(std::move(out));
    s.placedPieces += n;
    ++s.nextOutput;
  }

  pacer.Finish();
}

}  // namespace corvant
