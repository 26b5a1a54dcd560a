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

}  // namespace corvant
