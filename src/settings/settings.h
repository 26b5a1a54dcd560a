#pragma once

#include <stdexcept>
#include <string>

#include "common/text_list.h"

namespace corvant {

// A settings list: a TextList that knows the file it is read from, so that a reader can name
// the file and line of a value it cannot use.
class SettingsList : public TextList {
 public:
  explicit SettingsList(const char* file) : file_(file) {}
  SettingsList& operator=(TextList list) {
    static_cast<TextList&>(*this) = std::move(list);
    return *this;
  }
  const char* File() const { return file_; }

 private:
  const char* file_;
};

// The user's settings and rates, each one list read whole from its file in the data directory.
// Values start at line 1; readers convert at the point of use and nothing is cached.
inline constexpr const char* kMailTypeFile = "mailtype.dat";
inline constexpr const char* kMailerFile = "mailer.dat";
inline constexpr const char* kPrefsFile = "prefs.dat";
inline constexpr const char* kFontsFile = "fonts.dat";
inline constexpr const char* kRatesFile = "rates.dat";

struct Settings {
  SettingsList mailType{kMailTypeFile};  // MailTypeSettings
  SettingsList mailer{kMailerFile};      // MailerSettings
  SettingsList prefs{kPrefsFile};        // Prefs
  SettingsList fonts{kFontsFile};        // LabelFonts
  SettingsList rates{kRatesFile};        // RateTable

  void Clear();
};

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

// The ranges of the numbers the settings hold. The dialogs refuse values outside them and the
// readers below refuse a file that holds one, so no size or count reaches the drawing and
// sorting code that it cannot handle.
inline constexpr int kMinFontSize = 1, kMaxFontSize = 144;  // points
inline constexpr int kMaxTrayPieces = 10000;                // "Maximum Pieces in a Full Tray"
inline constexpr double kMaxPieceWeight = 16;               // ounces, above 0

// A settings line that is missing or holds a value outside its range. The text names the file
// and the line.
class SettingsError : public std::runtime_error {
 public:
  SettingsError(const std::string& file, int line, const std::string& what);
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// Line n of a list; a missing line throws SettingsError naming the file (for a plain list,
// ConversionError with the empty text).
const std::string& SettingText(const SettingsList& list, int line);
const std::string& SettingText(const TextList& list, int line);
// A check box: exactly "t" is true; a missing line throws as SettingText does.
bool SettingChecked(const SettingsList& list, int line);
bool SettingChecked(const TextList& list, int line);
// A radio index, an integer or a size: strict integer conversion.
int SettingInt(const SettingsList& list, int line);
int SettingInt(const TextList& list, int line);
// An integer that must lie in min..max: outside it, SettingsError naming file and line.
int SettingIntInRange(const SettingsList& list, int line, int min, int max);
// A typed decimal number (piece weight, rates).
double SettingDecimal(const SettingsList& list, int line);
double SettingDecimal(const TextList& list, int line);

// Where the mailer enters the mail, the mailer settings' choice: "1" at its SCF, "2" at its
// BMC; any other choice ("0" the local post office, "-1" none) earns no entry discount.
enum class MailerEntry { kLocal, kScf, kBmc };
MailerEntry MailerEntryOf(const Settings& settings);

// True when the mail type settings give a piece weight to go by (their choice "1").
bool PieceWeightGiven(const Settings& settings);
// True for regular rates, false for nonprofit rates (the mail type settings' choice "0").
bool RegularRates(const Settings& settings);

// The numbers the sort and the printouts use, each checked against its range.
int LabelFontSize(const Settings& settings, int line);  // fonts.dat lines 2 to 6
int TrayMaximum(const Settings& settings);              // mailtype.dat line 7
int FullTrayThreshold(const Settings& settings);        // mailtype.dat line 6
double PieceWeight(const Settings& settings);           // mailtype.dat line 5, 0 < w <= 16

// The full-tray threshold for a tray maximum: Round(0.75 x maximum) + 1.
int FullTrayThresholdFor(int trayMaximum);


}  // namespace corvant
