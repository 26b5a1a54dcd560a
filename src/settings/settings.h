#pragma once

#include <string>

#include "common/text_list.h"

namespace corvant {

// The user's settings and rates, each one list read whole from its file in the data directory.
// Values start at line 1; readers convert at the point of use and nothing is cached.
struct Settings {
  TextList mailType;  // MailTypeSettings, "mailtype.dat"
  TextList mailer;    // MailerSettings, "mailer.dat"
  TextList prefs;     // Prefs, "prefs.dat"
  TextList fonts;     // LabelFonts, "fonts.dat"
  TextList rates;     // RateTable, "rates.dat"

  void Clear();
};

inline constexpr const char* kMailTypeFile = "mailtype.dat";
inline constexpr const char* kMailerFile = "mailer.dat";
inline constexpr const char* kPrefsFile = "prefs.dat";
inline constexpr const char* kFontsFile = "fonts.dat";
inline constexpr const char* kRatesFile = "rates.dat";

// Line numbers of the settings lists.
namespace mailtype {
inline constexpr int kMailType = 1, kRegNon = 2, kLtrFlt = 3, kWtMin = 4, kPcWt = 5,
                     kFullTrayThreshold = 6, kTrayMax = 7;
}
namespace mailer {
inline constexpr int kCity = 1, kState = 2, kZip = 3, kSend = 4;
}
namespace prefs {
inline constexpr int kSkipState = 1, kSkipCity = 2, kReport = 3, kOutput = 4, kStandard = 5,
                     kOutFormat = 6;
}
namespace fonts {
inline constexpr int kFontName = 1, kTrayLeft = 2, kTrayRight = 3, kTrayBottom = 4, kSackLeft = 5,
                     kSackRight = 6;
}
// Rates: regular on lines 1..43, nonprofit on the same line + 43.
inline constexpr int kRateCount = 86;
inline constexpr int kNonprofitRateOffset = 43;

// Line n of a list; a missing line throws ConversionError with the empty text, so the command
// in progress ends with the conversion message.
const std::string& SettingText(const TextList& list, int line);
// A check box: exactly "t" is true; a missing line is false.
bool SettingChecked(const TextList& list, int line);
// A radio index, an integer or a size: strict integer conversion.
int SettingInt(const TextList& list, int line);
// A typed decimal number (piece weight, rates).
double SettingDecimal(const TextList& list, int line);

// Where the mailer enters the mail, the mailer settings' choice: "1" at its SCF, "2" at its
// BMC; any other choice ("0" the local post office, "-1" none) earns no entry discount.
enum class MailerEntry { kLocal, kScf, kBmc };
MailerEntry MailerEntryOf(const Settings& settings);

// True when the mail type settings give a piece weight to go by (their choice "1").
bool PieceWeightGiven(const Settings& settings);
// True for regular rates, false for nonprofit rates (the mail type settings' choice "0").
bool RegularRates(const Settings& settings);

}  // namespace corvant
