/*
 * Picks the mail code from the mail type settings, checks the settings a sort needs, and runs the
 * presort as a cascade of passes. RunPresort starts the counters, runs the 5-digit pass, then the
 * scheme pass for kRal or the 3-digit pass otherwise. Automation letters then go through the AADC
 * steps and other mail through the ADC pass, with the mixed pass last. Each pass after the first
 * runs only while unplaced pieces remain, and the result is then saved.
 */
#include "presort/run_presort.h"

#include "common/convert.h"
#include "presort/lookups.h"
#include "presort/presort_error.h"
#include "presort/sort_result.h"

namespace corvant {

void ChooseMailCode(const Settings& settings, SortTables& sort) {
  const int type = SettingInt(settings.mailType, mailtype::kMailType);
  // Only types 0 and 2 read the size line, where "0" means letters and any other text means flats.
  const auto letters = [&] { return SettingText(settings.mailType, mailtype::kLtrFlt) == "0"; };
  switch (type) {
    case 0:
      if (letters()) {
        sort.mailCode = MailCode::kRnal, sort.contentLine = "STD LTRS NON-OCR";
      } else {
        sort.mailCode = MailCode::kRnaf, sort.contentLine = "STD FLTS";
      }
      break;
    case 1:
      // Upgradable mail is always letters.
      sort.mailCode = MailCode::kRul, sort.contentLine = "STD LTRS UPGR";
      break;
    case 2:
      if (letters()) {
        sort.mailCode = MailCode::kRal, sort.contentLine = "STD LTRS BC";
      } else {
        sort.mailCode = MailCode::kRaf, sort.contentLine = "STD FLTS BC";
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
  // A throwaway SortTables only learns the mail code, so the caller's tables stay untouched; an
  // unknown mail type throws here.
  ChooseMailCode(settings, probe);
  // Letters split into trays of at most this many pieces; below 1 the split never ends.
  if (IsNonautomationOrUpgradableLetters(probe.mailCode) &&
      SettingInt(settings.mailType, mailtype::kTrayMax) < 1) {
    ui.Message(MsgKind::Error, kTrayMaximumMissingMessage, MsgButtons::Cancel);
    return false;
  }
  if (IsNonautomationOrUpgradableLetters(probe.mailCode)) {
    // Too large a maximum or a threshold out of its range ends the command naming the line.
    TrayMaximum(settings);
    FullTrayThreshold(settings);
  }
  const std::string& zip = SettingText(settings.mailer, mailer::kZip);
  bool zipOk = zip.size() == 5;
  for (char ch : zip) zipOk = zipOk && ch >= '0' && ch <= '9';
  if (zipOk) {
    // For "01234", 1234 / 100 gives prefix 12, which must have a nonzero 3-digit chart entry;
    // "00xxx" gives prefix 0 and is refused.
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
  ChooseMailCode(ctx.settings, s);
  s.nextContainer = 1;
  s.nextOutput = 1;
  // Rejected pieces count as assigned from the start, so assignedPieces reaches piecesRead once
  // every good piece has a container.
  s.assignedPieces = ctx.pieces.piecesRejected;
  s.placedPieces = 0;
  const auto remaining = [&] {
    // With 1000 read, 20 rejected and 980 placed this is 0, so every later pass is skipped.
    return ctx.pieces.piecesRead - s.placedPieces - ctx.pieces.piecesRejected >= 1;
  };
  const bool automationLetters = IsAutomationLetters(s.mailCode);

  FiveDigitPass(ctx);
  // Containers left without a tray are dissolved so their rows return to unplaced for the next
  // pass.
  if (automationLetters) DropUnplacedContainers(s);
  if (remaining()) {
    if (s.mailCode == MailCode::kRal) {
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

}  // namespace corvant
