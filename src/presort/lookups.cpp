/*
 * Answers the questions the presort passes put to the postal charts, the settings and the loaded
 * pieces, mostly by a 3-digit prefix through PostalTables::ChartValue, and groups loose rows into
 * 3-digit containers. EntryDiscount and MakeThreeDigitContainers work on the shared sort tables: a
 * mixed receptacle's discount is read from the containers already tagged with sort.nextOutput, so
 * they must be tagged before it is asked and before nextOutput moves on.
 */
#include "presort/lookups.h"

#include <cmath>
#include <cstdlib>

#include "common/convert.h"
#include "common/progress_picture.h"
#include "presort/presort_error.h"

namespace corvant {

namespace {

int Chart(const TextList& chart, int prefix) { return PostalTables::ChartValue(chart, prefix); }

bool IsAreaLevel(ReceptacleLevel level) {
  return level == ReceptacleLevel::kAdc || level == ReceptacleLevel::kAadc;
}

}  // namespace

std::string EntryDiscount(const PresortContext& ctx, ReceptacleLevel level,
                          std::string_view prefix) {
  const PostalTables& t = ctx.tables;
  std::string result = kEntryNone;
  int mailerBmc = 0;
  int mailerScf = 0;
  const int m = MailerPrefix(ctx.settings);
  const MailerEntry entry = MailerEntryOf(ctx.settings);
  if (entry == MailerEntry::kBmc) mailerBmc = Chart(t.BmcChart(), m);
  // Area receptacles are checked only against the mailer's BMC, never its SCF.
  if (entry == MailerEntry::kScf && !IsAreaLevel(level)) mailerScf = Chart(t.ScfChart(), m);

  if (level != ReceptacleLevel::kMixed) {
    const int p = StrToInt(prefix);
    if (mailerBmc > 0 && Chart(t.BmcChart(), p) == mailerBmc) result = kEntryDbmc;
    // Tested after the BMC, so a receptacle in both the mailer's BMC and SCF gets DSCF.
    if (mailerScf > 0 && !IsAreaLevel(level) && Chart(t.ScfChart(), p) == mailerScf) {
      result = kEntryDscf;
    }
    return result;
  }

  // A mixed receptacle earns the BMC discount only when every one of its rows lies in the
  // mailer's BMC. One walk over the rows finds them through their containers.
  if (mailerBmc > 0) {
    result = kEntryDbmc;
    const SortTables& s = ctx.sort;
    const int containerEnd = s.nextContainer;
    // Rows outside any container, or in containers of other trays, are skipped; when no row is
    // found the result stays DBMC.
    for (int r = 1; r <= s.zipRowCount; ++r) {
      const int c = s.zipRows[r].container;
      if (c < 1 || c >= containerEnd) continue;
      if (s.containers[c].output != s.nextOutput) continue;
      if (Chart(t.BmcChart(), s.zipRows[r].zip / 100) != mailerBmc) {
        result = kEntryNone;
        break;
      }
    }
  }
  return result;
}

std::string CityOfZip(const PieceStore& pieces, int zip) {
  for (int i = 1; i <= pieces.piecesRead; ++i) {
    if (pieces.zips[i] == zip) return UpperCase(pieces.cityStates[i]);
  }
  return "";
}

CityIndex::CityIndex(const PieceStore& pieces) : pieces_(pieces), firstPiece_(kZipLimit, 0) {
  // Walking from the last piece down leaves the lowest piece number for each code, matching the
  // first-match walk of the free CityOfZip.
  for (int i = pieces.piecesRead; i >= 1; --i) {
    const int code = pieces.zips[i];
    // Codes of kZipLimit or more, and 0 or below, are left out, so those zips find no city.
    if (code > 0 && code < kZipLimit) firstPiece_[code] = i;
  }
}

std::string CityIndex::CityOfZip(int zip) const {
  if (zip <= 0 || zip >= kZipLimit) return "";
  const int i = firstPiece_[zip];
  return i == 0 ? std::string() : UpperCase(pieces_.cityStates[i]);
}

std::string SchemeKey(const PostalTables& tables, std::string_view prefix) {
  const int p = StrToInt(prefix);
  const std::string& v = tables.SchemeChart()[p];
  // A chart value of "0" means the prefix is in no scheme.
  if (v == "0") return std::string(prefix);
  const std::string& line = tables.SchemeList()[StrToInt(v)];
  if (line == prefix) return line;
  const std::size_t stars = line.find("**");
  if (stars == std::string::npos || stars < 3) {
    // Without its code the scheme cannot be keyed; sorting on would mix schemes.
    throw PresortError("Line " + v + " of " + PostalTableFile(PostalTable::SchemeList) +
                       " holds the scheme label \"" + line +
                       "\" without its 3-digit code before \"**\"; Corvant cannot sort with it.");
  }
  // The three characters just before "**": a line reading "NORTH 456** X" gives "456".
  return line.substr(stars - 3, 3);
}

int MailerPrefix(const Settings& settings) {
  return StrToInt(SettingText(settings.mailer, mailer::kZip)) / 100;
}

int MailerZipHead(const Settings& settings) {
  return StrToInt(SettingText(settings.mailer, mailer::kZip).substr(0, 3));
}

bool OutsideMailerScf(const PresortContext& ctx, int prefix) {
  const TextList& scf = ctx.tables.ScfChart();
  // Chart signs are dropped, so entries of the same SCF with opposite signs count as one area.
  return std::abs(Chart(scf, MailerZipHead(ctx.settings))) != std::abs(Chart(scf, prefix));
}

int FlatsReceptacleMinimum(const Settings& settings) {
  if (PieceWeightGiven(settings)) {
    const double w = PieceWeight(settings);
    // The sack holds 240 ounces: a 3.5-ounce piece gives 240/3.5 = 68.57, raised to 69; at 1.92
    // ounces the result is exactly 125.
    if (w >= 1.92) return static_cast<int>(std::trunc(240.0 / w + 0.9999));
  }
  return 125;
}

std::string FiveDigitLabel(int zip) {
  return ContainerLabel(ContainerLevel::kFiveDigit, ZeroPad(zip, 5));
}

std::string ThreeDigitLabel(int prefix) {
  return ContainerLabel(ContainerLevel::kThreeDigit, ZeroPad(prefix, 3));
}

bool IsFiveOrThreeDigitLabel(const std::string& label) {
  const auto level = LevelOfLabel(label);
  return level == ContainerLevel::kFiveDigit || level == ContainerLevel::kThreeDigit;
}

std::string LabelPrefixText(const std::string& label) {
  return label.size() > 3 ? label.substr(3, 3) : std::string();
}

int LabelPrefix(const std::string& label) { return StrToInt(LabelPrefixText(label)); }

void ShowPassPicture(Ui& ui, bool clear, const std::string& letter, Rgb color,
                     const std::string& caption) {
  ProgressView& view = ui.Progress();
  if (clear) ClearProgressPicture(view);
  view.SetTopLabel("Building");
  ShowPassLetter(view, letter, color);
  if (!caption.empty()) view.SetBottomLabel(caption);
  view.SetVisible(ProgressPart::TopLabel, true);
  view.SetVisible(ProgressPart::Image1, true);
  view.SetVisible(ProgressPart::BottomLabel, true);
}

}  // namespace corvant

namespace corvant {

void MakeThreeDigitContainers(PresortContext& ctx, int groupMinimum) {
  SortTables& s = ctx.sort;
  s.groups.assign(1, AreaGroup{});
  // Prefixes run from 0 to 999, so the group of a prefix is found by index.
  std::vector<int> groupOf(1000, 0);

  ProgressPacer pacer(ctx.ui, ctx.pieces.piecesRead - s.assignedPieces);
  pacer.Start();
  long long counted = 0;
  // Rows marked -1 count as unplaced here just like rows of 0, so they are grouped again.
  for (int r = 1; r <= s.zipRowCount; ++r) {
    const ZipRow& row = s.zipRows[r];
    if (row.container > 0) continue;
    const int prefix = row.zip / 100;
    int& g = groupOf[prefix];
    // Group 0 is the placeholder line, so a 0 in groupOf means the prefix has no group yet.
    if (g == 0) {
      s.groups.push_back(AreaGroup{IntToStr(prefix), 0, 0});
      g = static_cast<int>(s.groups.size()) - 1;
    }
    s.groups[g].count += row.count;
    counted += row.count;
    // Progress runs over pieces, not rows, against the pieces not yet assigned when the call
    // began.
    pacer.Advance(counted);
  }
  pacer.Finish();

  for (int g = 1; g < static_cast<int>(s.groups.size()); ++g) {
    AreaGroup& group = s.groups[g];
    if (group.count < groupMinimum) continue;
    s.containers.push_back(Container{group.count, ThreeDigitLabel(StrToInt(group.key)), 0});
    group.container = s.nextContainer;
    s.assignedPieces += group.count;
    ++s.nextContainer;
  }

  for (int r = 1; r <= s.zipRowCount; ++r) {
    ZipRow& row = s.zipRows[r];
    if (row.container > 0) continue;
    const AreaGroup& group = s.groups[groupOf[row.zip / 100]];
    // -1 marks a row whose prefix group was too small; rows of large groups take the group's new
    // container number.
    row.container = group.count >= groupMinimum ? group.container : -1;
  }
}

}  // namespace corvant
