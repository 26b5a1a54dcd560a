/*
 * Translates mail codes and container levels to and from the texts of the saved sort result by a
 * linear search of two constant tables, and builds and reads container labels and mixed rates on
 * top of those texts. Every level text is two characters, which is what lets LevelOfLabel read a
 * label by its first two characters. The mail code predicates test the enumerators directly and
 * use no table.
 */
#include "common/mail_codes.h"

#include "common/convert.h"

namespace corvant {

namespace {

struct MailCodeName {
  MailCode code;
  const char* text;
};

// Each code appears once, so MailCodeFromText and MailCodeText undo each other; the order of the
// entries does not matter to either lookup.
constexpr MailCodeName kMailCodeNames[] = {{MailCode::kRnal, "RNAL"},
                                           {MailCode::kRul, "RUL"},
                                           {MailCode::kRal, "RAL"},
                                           {MailCode::kRnaf, "RNAF"},
                                           {MailCode::kRaf, "RAF"}};

struct LevelName {
  ContainerLevel level;
  const char* text;
};

constexpr LevelName kLevelNames[] = {
    {ContainerLevel::kFiveDigit, "5D"}, {ContainerLevel::kThreeDigit, "3D"},
    {ContainerLevel::kScheme, "3S"},    {ContainerLevel::kScf, "SC"},
    {ContainerLevel::kAdc, "AD"},       {ContainerLevel::kAadc, "AA"},
    {ContainerLevel::kMixed, "MA"}};

}  // namespace

// The comparison is exact and case-sensitive: "rnal" or "RNAL " gives nothing.
std::optional<MailCode> MailCodeFromText(std::string_view text) {
  for (const auto& n : kMailCodeNames) {
    if (text == n.text) return n.code;
  }
  return std::nullopt;
}

std::string MailCodeText(MailCode code) {
  for (const auto& n : kMailCodeNames) {
    if (n.code == code) return n.text;
  }
  return "";
}

bool IsFlats(MailCode code) { return code == MailCode::kRnaf || code == MailCode::kRaf; }

bool IsAutomationLetters(MailCode code) { return code == MailCode::kRul || code == MailCode::kRal; }

bool IsAutomation(MailCode code) { return code == MailCode::kRal || code == MailCode::kRaf; }

bool IsNonautomation(MailCode code) { return code == MailCode::kRnal || code == MailCode::kRnaf; }

bool IsNonautomationOrUpgradableLetters(MailCode code) {
  return code == MailCode::kRnal || code == MailCode::kRul;
}

std::optional<ContainerLevel> ContainerLevelFromText(std::string_view text) {
  for (const auto& n : kLevelNames) {
    if (text == n.text) return n.level;
  }
  return std::nullopt;
}

std::string ContainerLevelText(ContainerLevel level) {
  for (const auto& n : kLevelNames) {
    if (n.level == level) return n.text;
  }
  return "";
}

// substr of a label shorter than two characters returns the whole label, so "" or "5" gives
// nothing; "5D 01234" gives "5D", kFiveDigit. Anything after the first two characters is not
// looked at.
std::optional<ContainerLevel> LevelOfLabel(std::string_view label) {
  return ContainerLevelFromText(label.substr(0, 2));
}

// An empty optional never equals a level, so a label without a level gives false.
bool HasLevel(std::string_view label, ContainerLevel level) { return LevelOfLabel(label) == level; }

// For example kAdc with "5" gives "AD 5", and kMixed with "" gives "MA"; LevelOfLabel reads either
// back.
std::string ContainerLabel(ContainerLevel level, std::string_view key) {
  std::string label = ContainerLevelText(level);
  if (!key.empty()) {
    label += ' ';
    label += key;
  }
  return label;
}

namespace {
constexpr std::string_view kMixedRate = "Mixed";
}  // namespace

// There is no separator: 12 pieces give "Mixed12".
std::string MixedRate(int threeFivePieces) {
  return std::string(kMixedRate) + IntToStr(threeFivePieces);
}

bool IsMixedRate(std::string_view rate) { return rate.substr(0, kMixedRate.size()) == kMixedRate; }

// Meant for a text that IsMixedRate accepts: "Mixed12" gives 12. A text shorter than "Mixed" makes
// string_view::substr throw std::out_of_range.
int MixedRatePieces(std::string_view rate) { return StrToInt(rate.substr(kMixedRate.size())); }

}  // namespace corvant
