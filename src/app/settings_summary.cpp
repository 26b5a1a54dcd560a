/*
 * Builds a readable summary of the settings a sort will use, one line per setting, grouped under
 * its file. Summary collects the text and calls a reader lambda for each setting. When a reader
 * throws, the line shows the message, and the message is also appended to the caller's problems
 * list. Choice and YesNo turn stored radio and check-box lines into words, and SettingsSummary
 * uses the mail type to decide which weight and tray lines apply.
 */
#include "app/settings_summary.h"

#include <exception>
#include <functional>

#include "common/convert.h"
#include "app/mailer_entry.h"
#include "settings/settings_dialogs.h"

namespace corvant {

namespace {

class Summary {
 public:
  explicit Summary(std::vector<std::string>& problems) : problems_(problems) {}

  void File(const char* name) { text_ += std::string(name) + ":\n"; }
  // One setting; a reader that throws gives its message instead of a value.
  void Item(const std::string& name, const std::function<std::string()>& value) {
    std::string shown;
    try {
      shown = value();
    } catch (const std::exception& e) {
      shown = std::string("cannot be used: ") + e.what();
      // Only std::exception is caught; the shown line and the added problem carry the same
      // message.
      problems_.push_back(e.what());
    }
    text_ += "  " + name + ": " + shown + "\n";
  }
  const std::string& Text() const { return text_; }

 private:
  std::vector<std::string>& problems_;
  std::string text_;
};

// The text of a radio line that must be one of the choices.
std::string Choice(const SettingsList& list, int line, const std::vector<std::string>& words) {
  const std::string& text = SettingText(list, line);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Stored choices are their indexes as text: with the mail-type words, "2" gives Automation and
    // "3" throws.
    if (text == IntToStr(static_cast<long long>(i))) return words[i];
  }
  throw SettingsError(list.File(), line, "holds \"" + text + "\", which is no choice of its own.");
}

std::string YesNo(const SettingsList& list, int line, const std::string& yes,
                  const std::string& no) {
  return SettingChecked(list, line) ? yes : no;
}

}  // namespace

std::string SettingsSummary(const Settings& s, const PostalTables& tables,
                            std::vector<std::string>& problems) {
  Summary out(problems);
  const SettingsList& mt = s.mailType;
  out.File(kMailTypeFile);
  out.Item("mail type", [&] {
    return Choice(mt, mailtype::kMailType, {"Nonautomation", "Upgradable", "Automation"});
  });
  out.Item("rate category", [&] { return Choice(mt, mailtype::kRegNon, {"Regular", "Nonprofit"}); });
  // Count() is checked before indexing, so a short file makes this false.
  const bool upgradable = mt.Count() > 1 && mt[mailtype::kMailType] == "1";
  out.Item("size", [&] {
    const std::string size = Choice(mt, mailtype::kLtrFlt, {"Letter", "Flat"});
    return upgradable && size != "Letter" ? size + " (upgradable mail is sorted as letters)" : size;
  });
  // Flats are those whose size line is other than "0"; upgradable mail counts as letters whatever
  // its size.
  const bool letters = upgradable || (mt.Count() > 3 && mt[mailtype::kLtrFlt] == "0");
  out.Item("piece weight", [&] {
    // Choice here only validates, since its words equal the stored text. A given weight is shown
    // for flats and for nonautomation letters; automation and upgradable letters fall through even
    // when a weight is given.
    if (Choice(mt, mailtype::kWtMin, {"0", "1"}) == "1" && !(letters && mt[mailtype::kMailType] != "0")) {
      return ShortestDecimal(PieceWeight(s)) + " ounces";
    }
    if (!letters) return std::string("none given (each piece weighs 1.92 ounces or less)");
    if (upgradable) return std::string("none given (each piece weighs 2.5 ounces or less)");
    // The break-even weight comes from three rate lines, shifted by kNonprofitRateOffset for
    // nonprofit rates. When there is no result, the number is left out of the text.
    const int base = SettingText(mt, mailtype::kRegNon) == "1" ? kNonprofitRateOffset : 0;
    const auto w = BreakEvenWeightOf(SettingText(s.rates, base + 16),
                                     SettingText(s.rates, base + 28),
                                     SettingText(s.rates, base + 32));
    return "none given (each piece weighs " + (w ? ShortestDecimal(*w) + " ounces " : "") +
           "or less)";
  });
  // letters is fixed before the readers run, so it alone picks the tray lines.
  if (letters) {
    out.Item("maximum pieces in a full tray", [&] { return IntToStr(TrayMaximum(s)); });
    out.Item("full-tray threshold",
             [&] { return IntToStr(FullTrayThreshold(s)) + " pieces make a full tray"; });
  } else {
    out.Item("trays", [] { return std::string("none: flats go in sacks"); });
  }

  const SettingsList& m = s.mailer;
  out.File(kMailerFile);
  out.Item("mailer", [&] {
    return SettingText(m, mailer::kCity) + " " + SettingText(m, mailer::kState) + " " +
           SettingText(m, mailer::kZip);
  });
  out.Item("entry", [&] {
    const std::string& zip = SettingText(m, mailer::kZip);
    const std::string& send = SettingText(m, mailer::kSend);
    const EntryCaptions at = MailerEntryCaptions(tables, zip);
    if (!at.scfFound) {
      throw SettingsError(m.File(), mailer::kZip,
                          "holds the zip \"" + zip + "\", which is not the 5-digit zip of an SCF.");
    }
    // Entry "1" is DSCF and "2" is DBMC; any other stored value, "-1" and "0" included, means a
    // local station. When no BMC is found, the caption itself is shown.
    if (send == "1") return "at the " + at.scf + " (DSCF entry)";
    if (send == "2") {
      return at.bmcFound ? "at the " + at.bmc + " (DBMC entry)" : at.bmc;
    }
    return std::string("at a local carrier station (no entry discount)");
  });

  const SettingsList& p = s.prefs;
  out.File(kPrefsFile);
  out.Item("zip whose state does not match",
           [&] { return YesNo(p, prefs::kSkipState, "rejected", "flagged, and sorted"); });
  out.Item("zip whose city does not match",
           [&] { return YesNo(p, prefs::kSkipCity, "rejected", "flagged, and sorted"); });
  out.Item("rejected and questionable zips report",
           [&] { return YesNo(p, prefs::kReport, "printed after the sort report", "not printed"); });
  out.Item("file of sort keys and endorsement lines", [&] {
    // Format and file names are read before the output box, so a malformed line among them is
    // reported even when no file is saved.
    const std::string format =
        Choice(p, prefs::kOutFormat, {"ascii comma-delimited", "ascii tab-delimited"});
    const std::string names =
        YesNo(p, prefs::kStandard, "with the standard file names", "under a name asked for");
    if (!SettingChecked(p, prefs::kOutput)) return std::string("not saved");
    return "saved, " + names + ", " + format;
  });

  const SettingsList& f = s.fonts;
  out.File(kFontsFile);
  out.Item("label font", [&] {
    const std::string& name = SettingText(f, fonts::kFontName);
    // An empty font name throws, so it is listed among the problems.
    if (name.empty()) throw SettingsError(f.File(), fonts::kFontName, "names no font.");
    return name;
  });
  out.Item("tray label sizes", [&] {
    return "left " + IntToStr(LabelFontSize(s, fonts::kTrayLeft)) + ", right " +
           IntToStr(LabelFontSize(s, fonts::kTrayRight)) + ", bottom " +
           IntToStr(LabelFontSize(s, fonts::kTrayBottom)) + " points";
  });
  out.Item("sack label sizes", [&] {
    return "left " + IntToStr(LabelFontSize(s, fonts::kSackLeft)) + ", right " +
           IntToStr(LabelFontSize(s, fonts::kSackRight)) + " points";
  });
  return out.Text();
}

}  // namespace corvant
