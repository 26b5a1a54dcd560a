#include "settings/settings.h"

#include "common/convert.h"

namespace corvant {

void Settings::Clear() {
  mailType.Clear();
  mailer.Clear();
  prefs.Clear();
  fonts.Clear();
  rates.Clear();
}

const std::string& SettingText(const TextList& list, int line) {
  if (line < 0 || line >= list.Count()) throw ConversionError("");
  return list[line];
}

bool SettingChecked(const TextList& list, int line) {
  return line >= 0 && line < list.Count() && list[line] == "t";
}

int SettingInt(const TextList& list, int line) { return StrToInt(SettingText(list, line)); }

double SettingDecimal(const TextList& list, int line) {
  return StrToFloat(SettingText(list, line));
}

MailerEntry MailerEntryOf(const Settings& settings) {
  const std::string& send = SettingText(settings.mailer, mailer::kSend);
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
