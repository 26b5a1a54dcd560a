/*
 * Turns lines of the settings lists into typed values at the point of use, looked up by line
 * number. The SettingsList readers name the file and line in a SettingsError when a line is
 * missing or its value is out of range. The plain TextList overloads throw ConversionError
 * instead. The range-checked readers sit under the named numbers the sort and printouts take, and
 * the choice readers map a stored button text to an enum or a flag.
 */
#include "settings/settings.h"

#include <limits>

#include "common/convert.h"

namespace corvant {

// Each list keeps the file name it was built with, since that lives in SettingsList and not in the
// TextList being cleared.
void Settings::Clear() {
  mailType.Clear();
  mailer.Clear();
  prefs.Clear();
  fonts.Clear();
  rates.Clear();
}

SettingsError::SettingsError(const std::string& file, int line, const std::string& what)
    : std::runtime_error("Line " + IntToStr(line) + " of the settings file " + file + " " + what),
      file_(file),
      line_(line) {}

const std::string& SettingText(const SettingsList& list, int line) {
  if (line < 0 || line >= list.Count()) {
    throw SettingsError(list.File(), line, "is missing; the file is cut short.");
  }
  return list[line];
}

bool SettingChecked(const SettingsList& list, int line) { return SettingText(list, line) == "t"; }

int SettingInt(const SettingsList& list, int line) { return StrToInt(SettingText(list, line)); }

int SettingIntInRange(const SettingsList& list, int line, int min, int max) {
  const std::string& text = SettingText(list, line);
  long long value = 0;
  try {
    value = StrToInt64(text);
  } catch (const ConversionError&) {
    // Text that is no number fails its conversion as every reader's does; a number of too many
    // digits is only out of range.
    const std::string t = Trim(text);
    // Skips exactly one leading sign: for "-123..." this gives 1, while "--5" or "+" give 0, so
    // the digit test below finds the sign and rethrows.
    const std::size_t digits = t.find_first_not_of("+-") == 1 ? 1 : 0;
    if (t.size() <= digits || t.find_first_not_of("0123456789", digits) != std::string::npos) {
      throw;
    }
    // An all-digit text too long for 64 bits is clamped to the extreme of its sign. That lies
    // outside every int range, so it reaches the SettingsError below instead of a conversion
    // error.
    value = t[0] == '-' ? std::numeric_limits<long long>::min()
                        : std::numeric_limits<long long>::max();
  }
  if (value < min || value > max) {
    throw SettingsError(list.File(), line,
                        "holds " + text + "; it must be from " + IntToStr(min) + " to " +
                            IntToStr(max) + ".");
  }
  // The range check has placed value between two ints, so the cast is exact.
  return static_cast<int>(value);
}

double SettingDecimal(const SettingsList& list, int line) {
  return StrToFloat(SettingText(list, line));
}

int LabelFontSize(const Settings& settings, int line) {
  return SettingIntInRange(settings.fonts, line, kMinFontSize, kMaxFontSize);
}

int TrayMaximum(const Settings& settings) {
  return SettingIntInRange(settings.mailType, mailtype::kTrayMax, 1, kMaxTrayPieces);
}

int FullTrayThreshold(const Settings& settings) {
  return SettingIntInRange(settings.mailType, mailtype::kFullTrayThreshold, 1,
                           FullTrayThresholdFor(kMaxTrayPieces));
}

double PieceWeight(const Settings& settings) {
  const double w = SettingDecimal(settings.mailType, mailtype::kPcWt);
  // The test is negated so that a NaN, which fails every comparison, is refused too.
  if (!(w > 0 && w <= kMaxPieceWeight)) {
    throw SettingsError(settings.mailType.File(), mailtype::kPcWt,
                        "holds the piece weight " + SettingText(settings.mailType, mailtype::kPcWt) +
                            "; it must be above 0 and at most 16 ounces.");
  }
  return w;
}

int FullTrayThresholdFor(int trayMaximum) {
  // For example a maximum of 100 gives Round(75) + 1 = 76, and the largest maximum, 10000, gives
  // 7501, the top of FullTrayThreshold's range.
  return static_cast<int>(Round(0.75 * static_cast<double>(trayMaximum))) + 1;
}

const std::string& SettingText(const TextList& list, int line) {
  // A plain list knows no file, so a missing line fails as a conversion of the empty text would.
  if (line < 0 || line >= list.Count()) throw ConversionError("");
  return list[line];
}

bool SettingChecked(const TextList& list, int line) { return SettingText(list, line) == "t"; }

int SettingInt(const TextList& list, int line) { return StrToInt(SettingText(list, line)); }

double SettingDecimal(const TextList& list, int line) {
  return StrToFloat(SettingText(list, line));
}

MailerEntry MailerEntryOf(const Settings& settings) {
  const std::string& send = SettingText(settings.mailer, mailer::kSend);
  // Only the exact texts "1" and "2" choose an entry discount; any other text counts as local.
  if (send == "1") return MailerEntry::kScf;
  if (send == "2") return MailerEntry::kBmc;
  return MailerEntry::kLocal;
}

bool PieceWeightGiven(const Settings& settings) {
  return SettingText(settings.mailType, mailtype::kWtMin) == "1";
}

bool RegularRates(const Settings& settings) {
  return SettingText(settings.mailType, mailtype::kRegNon) == "0";
}

}  // namespace corvant
