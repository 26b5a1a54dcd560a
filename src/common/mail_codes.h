#pragma once

#include <optional>
#include <string>
#include <string_view>

// The small postal vocabularies of a sort: the mail code of the mailing and the levels of its
// containers and receptacles. The texts below are the ones the saved sort result holds; they
// are read and written here only.

namespace corvant {

// The category of a mailing, chosen from the mail type and size settings.
enum class MailCode {
  kRnal,  // "RNAL": nonautomation letters
  kRul,   // "RUL": upgradable letters
  kRal,   // "RAL": automation letters
  kRnaf,  // "RNAF": nonautomation flats
  kRaf,   // "RAF": automation flats
};

inline constexpr MailCode kMailCodes[] = {MailCode::kRnal, MailCode::kRul, MailCode::kRal,
                                          MailCode::kRnaf, MailCode::kRaf};

// The code of a saved text, exactly as written ("RNAL", ...); nothing for any other text.
std::optional<MailCode> MailCodeFromText(std::string_view text);
std::string MailCodeText(MailCode code);

// Flats ("RNAF", "RAF"): packages in sacks rather than trays.
bool IsFlats(MailCode code);
// Letters bound for automation ("RUL", "RAL"): their area trays are AADC trays.
bool IsAutomationLetters(MailCode code);
// Barcoded mail ("RAL", "RAF"): its trays carry the automation mark.
bool IsAutomation(MailCode code);
// Mail that is not barcoded and not upgraded ("RNAL", "RNAF").
bool IsNonautomation(MailCode code);
// Letters trayed by the full-tray threshold and the tray maximum of the mail type settings,
// whose zips split over trays ("RNAL", "RUL").
bool IsNonautomationOrUpgradableLetters(MailCode code);

// The level of a container, the first word of its label ("5D 01234", "AD 5", "MA").
enum class ContainerLevel {
  kFiveDigit,   // "5D": one zip
  kThreeDigit,  // "3D": one 3-digit prefix
  kScheme,      // "3S": one 3-digit scheme (the passes label such groups "3D")
  kScf,         // "SC": one SCF
  kAdc,         // "AD": one ADC
  kAadc,        // "AA": one AADC
  kMixed,       // "MA": what is left
};

inline constexpr ContainerLevel kContainerLevels[] = {
    ContainerLevel::kFiveDigit, ContainerLevel::kThreeDigit, ContainerLevel::kScheme,
    ContainerLevel::kScf,       ContainerLevel::kAdc,        ContainerLevel::kAadc,
    ContainerLevel::kMixed};

std::optional<ContainerLevel> ContainerLevelFromText(std::string_view text);
std::string ContainerLevelText(ContainerLevel level);
// The level of a label: the level text of its first two characters; nothing when they are
// none.
std::optional<ContainerLevel> LevelOfLabel(std::string_view label);
// True when the label's first two characters are the level's text.
bool HasLevel(std::string_view label, ContainerLevel level);
// The label of a container: the level's text, a blank and key; the text alone when key is
// empty.
std::string ContainerLabel(ContainerLevel level, std::string_view key);

// The level of a receptacle (tray or sack); it decides its entry discount and its label.
enum class ReceptacleLevel {
  kFiveDigit,
  kThreeDigit,
  kScheme,  // a 3-digit scheme
  kAdc,
  kAadc,
  kMixed,  // mixed ADC or mixed AADC
};

// The entry discount of a receptacle as the saved sort result holds it.
inline constexpr const char* kEntryNone = "None";
inline constexpr const char* kEntryDbmc = "DBMC";
inline constexpr const char* kEntryDscf = "DSCF";

// The presort rate of a receptacle as the saved sort result holds it, or MixedRate(n).
inline constexpr const char* kRateFiveDigit = "5-Digit";
inline constexpr const char* kRateThreeDigit = "3-Digit";
inline constexpr const char* kRateThreeFiveDigit = "3/5-Digit";
inline constexpr const char* kRateBasic = "Basic";
// "Mixed" + n: a receptacle of automation flats whose n pieces earn the 3/5-digit rate and the
// rest the basic rate.
std::string MixedRate(int threeFivePieces);
// True for a rate that starts with "Mixed".
bool IsMixedRate(std::string_view rate);
// The n of a mixed rate; a text that is not a number after "Mixed" throws ConversionError.
int MixedRatePieces(std::string_view rate);

}  // namespace corvant
