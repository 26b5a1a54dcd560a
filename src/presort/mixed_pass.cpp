#include <vector>

#include "common/convert.h"
#include "presort/area_trays.h"
#include "presort/lookups.h"
#include "presort/passes.h"
#include "presort/presort_error.h"

namespace corvant {

namespace {

// Line k of a label list, or the empty text when the chart gives no label there.
std::string LabelOrEmpty(const TextList& list, int k) {
  return k > 0 && k < list.Count() ? list[k] : std::string();
}

// The facility that works the mailer's mixed mail, without the "%MXD " and "*WKG" around it.
std::string MixedFacility(const PresortContext& ctx) {
  const PostalTables& t = ctx.tables;
  const int m = MailerPrefix(ctx.settings);
  if (IsNonautomation(ctx.sort.mailCode)) {
    const std::string line = LabelOrEmpty(t.AdcList(), PostalTables::ChartValue(t.AdcChart(), m));
    return line.size() > 4 ? line.substr(4) : std::string();
  }
  if (MailerEntryOf(ctx.settings) == MailerEntry::kBmc) {
    const int bmc = PostalTables::ChartValue(t.BmcChart(), m);
    // A mailer's prefix that no BMC serves takes the label for mail entered elsewhere.
    if (bmc > 0) return LabelOrEmpty(t.BmcEntryList(), bmc);
  }
  return LabelOrEmpty(t.NonBmcEntryList(), PostalTables::ChartValue(t.NonBmcChart(), m));
}

}  // namespace

std::string MixedFacilityMissingMessage(const std::string& mailerZip) {
  return "The postal lists have no mixed tray or sack label for the mailer's zip code " +
         mailerZip + ".";
}

void MixedPass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const bool automationLetters = IsAutomationLetters(s.mailCode);

  // Step 1: every row still outside a container goes into one residue container.
  std::vector<int> residue;
  int residueCount = 0;
  for (int r = 1; r <= s.zipRowCount; ++r) {
    if (s.zipRows[r].container <= 0) {
      residue.push_back(r);
      residueCount += s.zipRows[r].count;
    }
  }
  if (!residue.empty()) {
    const int k = s.nextContainer++;
    std::string label = CommonRowsLabel(s, residue, "");
    if (label.empty() && !automationLetters) {
      const TextList& adcChart = ctx.tables.AdcChart();
      const int adc = PostalTables::ChartValue(adcChart, s.zipRows[residue.front()].zip / 100);
      bool oneAdc = adc > 0;
      for (int r : residue) {
        oneAdc = oneAdc && PostalTables::ChartValue(adcChart, s.zipRows[r].zip / 100) == adc;
      }
      if (oneAdc) label = ContainerLabel(ContainerLevel::kAdc, IntToStr(adc));
    }
    if (label.empty()) label = ContainerLabel(ContainerLevel::kMixed, "");
    s.containers.push_back(Container{residueCount, label, 0});
    for (int r : residue) s.zipRows[r].container = k;
    s.assignedPieces += residueCount;
  }

  // Step 2: the mixed receptacle takes every container not yet in one.
  const int o = s.nextOutput;
  bool any = false;
  int x = 0;
  for (int c = s.nextContainer - 1; c >= 1; --c) {
    Container& con = s.containers[c];
    if (con.output > 0) continue;
    if (!any) s.outputs.push_back(Receptacle{0, "", "", ""});
    any = true;
    con.output = o;
    s.outputs[o].count += con.count;
    if (IsFiveOrThreeDigitLabel(con.label)) x += con.count;
  }
  if (!any) return;

  s.outputs[o].entry = EntryDiscount(ctx, ReceptacleLevel::kMixed, "");
  const std::string facility = MixedFacility(ctx);
  // A label that names no facility would send the tray nowhere.
  if (facility.empty()) {
    throw PresortError(MixedFacilityMissingMessage(SettingText(ctx.settings.mailer, mailer::kZip)));
  }
  s.outputs[o].destination = "%MXD " + facility + "*WKG";
  s.placedPieces += s.outputs[o].count;
  const int count = s.outputs[o].count;
  s.outputs[o].rate = s.mailCode == MailCode::kRaf && x > 0
                          ? (x < count ? MixedRate(x) : kRateThreeFiveDigit)
                          : kRateBasic;
  ++s.nextOutput;
}

}  // namespace corvant
