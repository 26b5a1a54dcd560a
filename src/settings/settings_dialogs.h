#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/convert.h"
#include "common/dialog_model.h"
#include "common/ui.h"
#include "settings/settings.h"

namespace corvant {

inline constexpr int kMailTypeHelpTopic = 7;
inline constexpr int kMailerHelpTopic = 10;
inline constexpr int kPrefsHelpTopic = 15;
inline constexpr int kLabelFontsHelpTopic = 23;

inline constexpr const char* kTrayMaximumWarning =
    "\"Maximum Pieces in a Full Tray\" must be filled in.";
inline constexpr const char* kPieceWeightTooHighWarning =
    "Weight of standard class mail cannot exceed 16 ounces.";
inline constexpr const char* kChooseEachGroupWarning =
    "Choose one button in each group: type of mailing, rate category, size and weight.";
inline constexpr const char* kFontSizeWarning =
    "Each font size must have a numeric value greater than zero.";

// "Piece weight must be filled in, or the "<caption>" button must be selected."
std::string PieceWeightWarning(const std::string& firstWeightCaption);
// "Maximum Pieces in a Full Tray" above the largest tray the program sorts.
std::string TrayMaximumTooLargeWarning();
// A font size above the largest the labels print.
std::string FontSizeTooLargeWarning();
// OK on a mailer zip that the sort will refuse.
std::string MailerZipWarning(const std::string& zip);

// The break-even weight in ounces from the three rate texts (minimum nonletter piece rate P,
// piece/pound per-piece charge Q and per-pound rate R): Round((P - Q) / R x 16 x 10000) / 10000.
// Nothing when a text does not convert or R is not above 0.
std::optional<double> BreakEvenWeightOf(const std::string& p, const std::string& q,
                                        const std::string& r);
// A number in its shortest general decimal form: 3.3, 2.9306, 16.
std::string ShortestDecimal(double value);

// TMailTypeDlog, "Mail Type": what is mailed. Radio choices are button numbers (-1: none).
// The list and mailtype.dat change together, only when OK passes every check.
class MailTypeDialogModel : public DialogModel {
 public:
  MailTypeDialogModel(Ui& ui, SettingsList& mailType, const TextList& rates, std::string path);

  std::string FormName() const override { return "TMailTypeDlog"; }
  int HelpTopic() const override { return kMailTypeHelpTopic; }
  void Activate() override { FormActivate(); }
  bool Accept() override;

  // Events.
  void FormActivate();
  void MailTypeClick(int button);  // MailType
  void RegNonClick(int button);    // RegNon (runs MailTypeClick's rules)
  void LtrFltClick(int button);    // LtrFlt
  void WtMinClick(int button) { wtMin_ = button; }
  void PcWtEnter();  // the piece weight box gets the focus: the weight is being given
  void SetPcWt(std::string text) { pcWt_ = std::move(text); }
  void SetTrayMax(std::string text) { trayMax_ = std::move(text); }

  int MailType() const { return mailType_; }
  int RegNon() const { return regNon_; }
  int LtrFlt() const { return ltrFlt_; }
  int WtMin() const { return wtMin_; }
  const std::string& PcWt() const { return pcWt_; }
  const std::string& TrayMax() const { return trayMax_; }
  bool LtrFltEnabled() const { return ltrFltEnabled_; }
  bool WtMinEnabled() const { return wtMinEnabled_; }
  bool PcWtEnabled() const { return pcWtEnabled_; }
  bool TrayMaxEnabled() const { return trayMaxEnabled_; }
  const std::string& FirstWeightCaption() const { return firstWeightCaption_; }

 private:
  void SizeRule();
  void WeightRule();

  Ui& ui_;
  SettingsList& list_;
  const TextList& rates_;
  std::string path_;
  int mailType_ = -1, regNon_ = -1, ltrFlt_ = -1, wtMin_ = -1;
  std::string pcWt_, trayMax_;
  bool ltrFltEnabled_ = true, wtMinEnabled_ = true, pcWtEnabled_ = true, trayMaxEnabled_ = true;
  std::string firstWeightCaption_;
};

// The captions of the second and third MlrSend buttons for a zip: the SCF and the BMC or ASF
// that serve it, " does not exist." for a zip of no SCF (or no number), both empty for a zip
// that is not 5 characters long. The postal lists answer it (app/mailer_entry.h).
struct EntryCaptions {
  std::string scf, bmc;
  bool scfFound = false;  // a 5-digit zip of an SCF: one the sort can use
  bool bmcFound = false;  // bmc names a BMC or ASF; else it says there is no DBMC discount
};
using EntryLookup = std::function<EntryCaptions(const std::string& zip)>;

// TMlrInfoDlog, "Mailer Location": the mailer's home post office and where the mail is entered.
class MailerDialogModel : public DialogModel {
 public:
  MailerDialogModel(Ui& ui, SettingsList& mailer, EntryLookup lookup, std::string path);

  std::string FormName() const override { return "TMlrInfoDlog"; }
  int HelpTopic() const override { return kMailerHelpTopic; }
  // OK: saved; a zip the sort cannot use is saved only when the user keeps it.
  bool Accept() override;

  void SetCity(const std::string& text) { city_ = UpperCase(text); }
  void SetState(const std::string& text) { state_ = UpperCase(text); }
  // Sets the zip box (at most 5 characters) and runs MlrZipChange.
  void SetZip(const std::string& text);
  void MlrSendClick(int button) { send_ = button; }
  void MlrZipChange();

  const std::string& City() const { return city_; }
  const std::string& State() const { return state_; }
  const std::string& Zip() const { return zip_; }
  int Send() const { return send_; }
  // Captions of the three MlrSend buttons.
  std::string SendCaption(int button) const;

 private:
  Ui& ui_;
  SettingsList& list_;
  EntryLookup lookup_;
  std::string path_;
  std::string city_, state_, zip_;
  int send_ = -1;
  EntryCaptions captions_;
};

// TPrefDlog, "Preferences": checking and output preferences. Nothing to check.
class PrefsDialogModel : public DialogModel {
 public:
  static constexpr int kBoxes = 5;  // prefSkipState, prefSkipCity, prefReport, prefOutput,
                                    // prefStandard: lines 1 to 5
  PrefsDialogModel(SettingsList& prefs, std::string path);

  std::string FormName() const override { return "TPrefDlog"; }
  int HelpTopic() const override { return kPrefsHelpTopic; }
  bool Accept() override;

  bool Checked(int box) const { return checked_.at(static_cast<std::size_t>(box)); }
  void SetChecked(int box, bool on) { checked_.at(static_cast<std::size_t>(box)) = on; }
  int OutFormat() const { return outFormat_; }
  void OutFormatClick(int button) { outFormat_ = button; }

 private:
  SettingsList& list_;
  std::string path_;
  std::vector<bool> checked_;
  int outFormat_ = -1;
};

// TLabelFontsDlg, "Label Fonts": the typeface and the five sizes of the tray and sack labels.
class LabelFontsDialogModel : public DialogModel {
 public:
  static constexpr int kSizes = 5;  // trayleftfont .. sackrightfont: lines 2 to 6
  // printerFonts: the fonts the current printer offers, in any order.
  LabelFontsDialogModel(Ui& ui, SettingsList& fonts, std::vector<std::string> printerFonts,
                        std::string path);

  std::string FormName() const override { return "TLabelFontsDlg"; }
  int HelpTopic() const override { return kLabelFontsHelpTopic; }
  bool Accept() override;

  // FontSelect: the sorted names, and the one chosen (-1: none).
  const std::vector<std::string>& FontNames() const { return names_; }
  int Selected() const { return selected_; }
  void Select(int index) { selected_ = index; }
  std::string SelectedName() const;
  const std::string& Size(int box) const { return sizes_.at(static_cast<std::size_t>(box)); }
  void SetSize(int box, std::string text) { sizes_.at(static_cast<std::size_t>(box)) = text; }

 private:
  Ui& ui_;
  SettingsList& list_;
  std::string path_;
  std::vector<std::string> names_;
  int selected_ = -1;
  std::vector<std::string> sizes_;
};

}  // namespace corvant
