#include "presort/run_presort.h"

#include "common/convert.h"
#include "presort/lookups.h"
#include "presort/presort_error.h"
#include "presort/sort_result.h"

namespace corvant {

void SetMailCode(const Settings& settings, SortTables& sort) {
  const int type = SettingInt(settings.mailType, mailtype::kMailType);
  const auto letters = [&] { return SettingText(settings.mailType, mailtype::kLtrFlt) == "0"; };
  switch (type) {
    case 0:
      if (letters()) {
        sort.mailCode = "RNAL", sort.contentLine = "STD LTRS NON-OCR";
      } else {
        sort.mailCode = "RNAF", sort.contentLine = "STD FLTS";
      }
      break;
    case 1:
      // Upgradable mail is always letters.
      sort.mailCode = "RUL", sort.contentLine = "STD LTRS UPGR";
      break;
    case 2:
      if (letters()) {
        sort.mailCode = "RAL", sort.contentLine = "STD LTRS BC";
      } else {
        sort.mailCode = "RAF", sort.contentLine = "STD FLTS BC";
      }
      break;
    default:
      throw PresortError("Line " + IntToStr(mailtype::kMailType) + " of " + kMailTypeFile +
                         " holds the mail type \"" +
                         SettingText(settings.mailType, mailtype::kMailType) +
                         "\"; Corvant can sort only mail types 0, 1 and 2.");
  }
}

bool SortSettingsReady(const PostalTables& tables, const Settings& settings, Ui& ui) {
  SortTables probe;
  SetMailCode(settings, probe);
  // Letters split into trays of at most this many pieces; below 1 the split never ends.
  if ((probe.mailCode == "RNAL" || probe.mailCode == "RUL") &&
      SettingInt(settings.mailType, mailtype::kTrayMax) < 1) {
    ui.Message(MsgKind::Error, kTrayMaximumMissingMessage, MsgButtons::Cancel);
    return false;
  }
  const std::string& zip = SettingText(settings.mailer, mailer::kZip);
  bool zipOk = zip.size() == 5;
  for (char ch : zip) zipOk = zipOk && ch >= '0' && ch <= '9';
  if (zipOk) {
    const int prefix = StrToInt(zip) / 100;
    zipOk = prefix >= 1 && PostalTables::ChartValue(tables.ThreeDigitChart(), prefix) != 0;
  }
  if (!zipOk) {
    ui.Message(MsgKind::Error, kMailerZipMissingMessage, MsgButtons::Cancel);
    return false;
  }
  return true;
}

void RunPresort(PresortContext& ctx, const std::string& programDir) {
  SortTables& s = ctx.sort;
  ctx.ui.SetBusyCursor(true);
  SetMailCode(ctx.settings, s);
  s.nextContainer = 1;
  s.nextOutput = 1;
  s.assignedPieces = ctx.pieces.piecesRejected;
  s.placedPieces = 0;
  const auto remaining = [&] {
    return ctx.pieces.piecesRead - s.placedPieces - ctx.pieces.piecesRejected >= 1;
  };
  const bool automationLetters = IsAutomationLetters(s.mailCode);

  FiveDigitPass(ctx);
  if (automationLetters) DropUnplacedContainers(s);
  if (remaining()) {
    if (s.mailCode == "RAL") {
      SchemePass(ctx);
    } else {
      ThreeDigitPass(ctx);
    }
  }
  if (automationLetters) {
    if (remaining()) AadcPass(ctx);
    if (remaining()) DropUnplacedContainers(s);
    if (remaining()) AadcContainerStep(ctx);
  } else if (remaining()) {
    AdcPass(ctx);
  }
  if (remaining()) MixedPass(ctx);
  SaveSortResult(ctx.pieces, s, programDir);
}

void DropUnplacedContainers(SortTables& s) {
  if (s.nextContainer <= 1) return;
  s.assignedPieces = s.placedPieces;
  // Rows listed by container once, so each container's rows are found without a full walk.
  std::vector<std::vector<int>> rowsOf(static_cast<std::size_t>(s.nextContainer));
  for (int r = 1; r <= s.zipRowCount; ++r) {
    const int c = s.zipRows[r].container;
    if (c >= 1 && c < s.nextContainer) rowsOf[static_cast<std::size_t>(c)].push_back(r);
  }
  int k = 1;
  for (int j = 1; j < s.nextContainer; ++j) {
    const bool kept = s.containers[j].output > 0;
    if (kept && j == k) {
      ++k;
      continue;
    }
    const int newNumber = kept ? k : 0;
    if (kept) s.containers[k] = s.containers[j];
    for (int r : rowsOf[static_cast<std::size_t>(j)]) s.zipRows[r].container = newNumber;
    if (kept) ++k;
  }
  s.containers.resize(static_cast<std::size_t>(k));
  s.nextContainer = k;
}

}  // namespace corvant
