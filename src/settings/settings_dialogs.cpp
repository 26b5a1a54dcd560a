/*
 * Models the four settings dialogs. Each constructor loads boxes and radio choices from its
 * settings list and tolerates a short or damaged file. The event methods keep enabled states and
 * captions in step. Accept checks the typed values, writes a grown copy of the list to its file,
 * and only then replaces the list in memory. Shared helpers build warning texts, read lines
 * leniently and work out the break-even weight shown as a Mail Type caption.
 */
#include "settings/settings_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "common/convert.h"

namespace corvant {

namespace {

bool IsDigitsAndPoints(const std::string& text) {
  // The empty text is no number. Points are not counted, so "1.2.3" passes here and is caught
  // later by its conversion.
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// Line n of a list, or the empty text where the file is cut short (the dialog then shows the
// box empty and OK writes the line).
std::string LineOr(const TextList& list, int line) {
  return line < list.Count() ? list[line] : std::string();
}

// A radio group's button number from its line; a line that is no button shows none chosen.
int ButtonOf(const TextList& list, int line, int buttons) {
  try {
    const int n = StrToInt(LineOr(list, line));
    // Numbers outside the group also show no choice: with 3 buttons, "3" and "-1" both give -1.
    return n >= 0 && n < buttons ? n : -1;
  } catch (const ConversionError&) {
    return -1;
  }
}

// The list with lines up to last, for a dialog to fill.
TextList Grown(const TextList& list, int last) {
  TextList out = list;
  while (out.Count() <= last) out.Add("");
  return out;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string ua = UpperCase(a), ub = UpperCase(b);
  // Names equal in capitals fall back to their exact text, so "Arial" and "arial" sort next to
  // each other in a fixed order; std::unique then removes only exact repeats.
  return ua != ub ? ua < ub : a < b;
}

}  // namespace

std::string PieceWeightWarning(const std::string& firstWeightCaption) {
  return "Piece weight must be filled in, or the \"" + firstWeightCaption +
         "\" button must be selected.";
}

std::string TrayMaximumTooLargeWarning() {
  return "\"Maximum Pieces in a Full Tray\" cannot be more than " + IntToStr(kMaxTrayPieces) + ".";
}

std::string FontSizeTooLargeWarning() {
  return "Each font size must be at most " + IntToStr(kMaxFontSize) + " points.";
}

std::string MailerZipWarning(const std::string& zip) {
  return "The zip code \"" + zip +
         "\" is not the 5-digit zip code of an SCF: Corvant cannot sort until it is corrected. "
         "Choose OK to keep it anyway, or Cancel to correct it.";
}

std::optional<double> BreakEvenWeightOf(const std::string& p, const std::string& q,
                                        const std::string& r) {
  try {
    const double pv = StrToFloat(p), qv = StrToFloat(q), rv = StrToFloat(r);
    if (!(rv > 0)) return std::nullopt;
    // Converts pounds to ounces, scaled for four decimals. For P 0.332, Q 0.142 and R 0.68: 0.19 /
    // 0.68 x 16 x 10000 = 44705.88, rounded to 44706, which gives 4.4706.
    const double w = (pv - qv) / rv * 16 * 10000;
    // A huge P or a tiny R can overflow to infinity; that case shows no number.
    if (!std::isfinite(w)) return std::nullopt;
    return static_cast<double>(Round(w)) / 10000;
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

std::string ShortestDecimal(double value) {
  char buf[40];
  // 17 significant digits read back as any double, so the loop always stops with buf reading back
  // as value; 4.4706 stops at precision 5.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
}

// Mail Type.

MailTypeDialogModel::MailTypeDialogModel(Ui& ui, SettingsList& mailType, const TextList& rates,
                                         std::string path)
    : ui_(ui), list_(mailType), rates_(rates), path_(std::move(path)) {
  // Mail type has three buttons and each other group has two. A stored text outside them leaves
  // the group with no choice, and Accept refuses that.
  mailType_ = ButtonOf(list_, mailtype::kMailType, 3);
  regNon_ = ButtonOf(list_, mailtype::kRegNon, 2);
  ltrFlt_ = ButtonOf(list_, mailtype::kLtrFlt, 2);
  wtMin_ = ButtonOf(list_, mailtype::kWtMin, 2);
  pcWt_ = LineOr(list_, mailtype::kPcWt);
  trayMax_ = LineOr(list_, mailtype::kTrayMax);
}

void MailTypeDialogModel::FormActivate() {
  SizeRule();
  WeightRule();
}

void MailTypeDialogModel::MailTypeClick(int button) {
  mailType_ = button;
  SizeRule();
  WeightRule();
}

void MailTypeDialogModel::RegNonClick(int button) {
  regNon_ = button;
  SizeRule();
  WeightRule();
}

void MailTypeDialogModel::LtrFltClick(int button) {
  ltrFlt_ = button;
  WeightRule();
}

void MailTypeDialogModel::PcWtEnter() {
  // Entering a weight means choosing the second weight button; while the box is disabled the
  // choice stays as it is.
  if (pcWtEnabled_) wtMin_ = 1;
}

void MailTypeDialogModel::SizeRule() {
  // Mail type 1 allows letters only, so the size group is set to letters and locked.
  if (mailType_ == 1) {
    ltrFlt_ = 0;
    ltrFltEnabled_ = false;
  } else {
    ltrFltEnabled_ = true;
  }
}

void MailTypeDialogModel::WeightRule() {
  const bool letters = ltrFlt_ == 0;
  if (letters && mailType_ == 1) {
    firstWeightCaption_ = "2.5 or less";
  } else if (letters) {
    // Nonprofit rates sit 43 lines further on; with no rate choice (-1) the regular lines are
    // used.
    const int base = regNon_ == 1 ? kNonprofitRateOffset : 0;
    const auto w = BreakEvenWeightOf(LineOr(rates_, base + 16), LineOr(rates_, base + 28),
                                     LineOr(rates_, base + 32));
    firstWeightCaption_ = w ? ShortestDecimal(*w) + " or less" : std::string("or less");
  } else {
    firstWeightCaption_ = "1.92 or less";
  }
  // Letters of any mail type but 0, including none chosen, take no weight: the weight group is set
  // to its first button and locked along with the weight box.
  if (letters && mailType_ != 0) {
    trayMaxEnabled_ = true;
    wtMin_ = 0;
    wtMinEnabled_ = false;
    pcWtEnabled_ = false;
  } else {
    trayMaxEnabled_ = letters;
    wtMinEnabled_ = true;
    pcWtEnabled_ = true;
  }
}

bool MailTypeDialogModel::Accept() {
  using namespace mailtype;
  TextList next = Grown(list_, kTrayMax);
  next[kMailType] = IntToStr(mailType_);
  next[kRegNon] = IntToStr(regNon_);
  next[kLtrFlt] = IntToStr(ltrFlt_);
  next[kWtMin] = IntToStr(wtMin_);
  next[kPcWt] = pcWt_;
  next[kTrayMax] = trayMax_;
  bool warned = false;
  // Each failing check shows its own warning, so one OK can show several; any warning keeps the
  // dialog open.
  const auto warn = [&](const std::string& text) {
    ui_.Message(MsgKind::Warning, text, MsgButtons::Ok);
    warned = true;
  };
  // A file damaged by hand can leave a group without a choice; the sort needs every one.
  if (mailType_ < 0 || regNon_ < 0 || ltrFlt_ < 0 || wtMin_ < 0) warn(kChooseEachGroupWarning);
  if (next[kLtrFlt] == "0") {
    // Digits only; a maximum too large for a number fails its conversion here.
    const int max = IsDigits(trayMax_) ? StrToInt(trayMax_) : 0;
    if (max <= 0) {
      warn(kTrayMaximumWarning);
    } else if (max > kMaxTrayPieces) {
      warn(TrayMaximumTooLargeWarning());
    } else {
      // For example a maximum of 100 stores 76.
      next[kFullTrayThreshold] = IntToStr(FullTrayThresholdFor(max));
    }
  }
  // The weight is checked only when the second weight button is chosen; otherwise the box's text
  // is stored as typed.
  if (next[kWtMin] == "1") {
    // Digits and points that are still no number ("1.2.3") fail their conversion here.
    if (!IsDigitsAndPoints(pcWt_) || !(StrToFloat(pcWt_) > 0)) {
      warn(PieceWeightWarning(firstWeightCaption_));
    } else if (StrToFloat(pcWt_) > kMaxPieceWeight) {
      warn(kPieceWeightTooHighWarning);
    }
  }
  if (warned) return false;
  // The file is written before the list is replaced, so if WriteFile throws, the list keeps its
  // old lines.
  next.WriteFile(path_);
  list_ = std::move(next);
  return true;
}

// Mailer Location.

MailerDialogModel::MailerDialogModel(Ui& ui, SettingsList& mailer, EntryLookup lookup,
                                     std::string path)
    : ui_(ui), list_(mailer), lookup_(std::move(lookup)), path_(std::move(path)) {
  city_ = LineOr(list_, mailer::kCity);
  state_ = LineOr(list_, mailer::kState);
  send_ = ButtonOf(list_, mailer::kSend, 3);
  // Goes through SetZip so that the SCF and BMC captions are looked up before the dialog first
  // shows.
  SetZip(LineOr(list_, mailer::kZip));
}

void MailerDialogModel::SetZip(const std::string& text) {
  zip_ = text;
  MlrZipChange();
}

// Each change of zip asks the lookup again; scfFound then decides whether Accept warns.
void MailerDialogModel::MlrZipChange() { captions_ = lookup_(zip_); }

std::string MailerDialogModel::SendCaption(int button) const {
  switch (button) {
    case 0:
      return "a local carrier station";
    case 1:
      return captions_.scf;
    case 2:
      return captions_.bmc;
    default:
      return {};
  }
}

bool MailerDialogModel::Accept() {
  // The zip the sort accepts: five digits of an SCF (the caption found one).
  if (!captions_.scfFound && ui_.Message(MsgKind::Warning, MailerZipWarning(zip_),
                                         MsgButtons::OkCancel) == MsgResult::Cancel) {
    return false;
  }
  TextList next = Grown(list_, mailer::kSend);
  next[mailer::kCity] = city_;
  next[mailer::kState] = state_;
  next[mailer::kZip] = zip_;
  next[mailer::kSend] = IntToStr(send_);
  next.WriteFile(path_);
  list_ = std::move(next);
  return true;
}

// Preferences.

PrefsDialogModel::PrefsDialogModel(SettingsList& prefs, std::string path)
    : list_(prefs), path_(std::move(path)), checked_(kBoxes, false) {
  for (int box = 0; box < kBoxes; ++box) {
    checked_[static_cast<std::size_t>(box)] = LineOr(list_, prefs::kSkipState + box) == "t";
  }
  outFormat_ = ButtonOf(list_, prefs::kOutFormat, 2);
}

bool PrefsDialogModel::Accept() {
  TextList next = Grown(list_, prefs::kOutFormat);
  for (int box = 0; box < kBoxes; ++box) {
    // Each box is rewritten as a single "t" or "f", whatever the line held before.
    next[prefs::kSkipState + box].assign(1, Checked(box) ? 't' : 'f');
  }
  next[prefs::kOutFormat] = IntToStr(outFormat_);
  next.WriteFile(path_);
  list_ = std::move(next);
  return true;
}

// Label Fonts.

LabelFontsDialogModel::LabelFontsDialogModel(Ui& ui, SettingsList& fonts,
                                             std::vector<std::string> printerFonts,
                                             std::string path)
    : ui_(ui), list_(fonts), path_(std::move(path)), names_(std::move(printerFonts)) {
  // The stored typeface stays on offer even where this printer lacks it, so that changing
  // only a size never changes the typeface.
  const std::string stored = LineOr(list_, fonts::kFontName);
  // An empty stored name is not offered, and empty printer names are dropped next.
  if (!stored.empty()) names_.push_back(stored);
  std::erase(names_, std::string());
  std::sort(names_.begin(), names_.end(), LessIgnoringCase);
  names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
  // When the stored name is not in the list, the first sorted name is chosen.
  selected_ = names_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == stored) selected_ = static_cast<int>(i);
  }
  for (int box = 0; box < kSizes; ++box) sizes_.push_back(LineOr(list_, fonts::kTrayLeft + box));
}

std::string LabelFontsDialogModel::SelectedName() const {
  return selected_ >= 0 && selected_ < static_cast<int>(names_.size())
             ? names_[static_cast<std::size_t>(selected_)]
             : std::string();
}

bool LabelFontsDialogModel::Accept() {
  bool numbers = true, inRange = true;
  for (const std::string& size : sizes_) {
    // Leading zeros aside, more digits than a size has is too large.
    std::size_t first = size.find_first_not_of('0');
    const bool digits = IsDigits(size);
    const bool zero = digits && first == std::string::npos;
    numbers = numbers && digits && !zero;
    // Counting the digits after the leading zeros keeps StrToInt from a number too long to
    // convert: "00012" counts 2 digits and passes as 12, while "99999" fails on its 5 digits.
    if (digits && !zero)
      inRange = inRange && size.size() - first <= 4 && StrToInt(size) <= kMaxFontSize;
  }
  // A non-number or zero size is reported first, then a size above the maximum, then a missing
  // typeface; each reports once and keeps the dialog open.
  if (!numbers) {
    ui_.Message(MsgKind::Warning, kFontSizeWarning, MsgButtons::Ok);
    return false;
  }
  if (!inRange) {
    ui_.Message(MsgKind::Warning, FontSizeTooLargeWarning(), MsgButtons::Ok);
    return false;
  }
  const std::string name = SelectedName();
  if (name.empty()) {
    ui_.Message(MsgKind::Warning, "The printer offers no font to choose for the labels.",
                MsgButtons::Ok);
    return false;
  }
  TextList next = Grown(list_, fonts::kSackRight);
  next[fonts::kFontName] = name;
  for (int box = 0; box < kSizes; ++box) next[fonts::kTrayLeft + box] = Size(box);
  next.WriteFile(path_);
  list_ = std::move(next);
  return true;
}

}  // namespace corvant
