#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace corvant {

class MailTypeDialogModel;
class MailerDialogModel;
class PrefsDialogModel;
class LabelFontsDialogModel;

// The Settings menu's dialogs on their models. Each control changes its model as the user works
// it and shows the model's state (choices, enabled controls, captions) after every change.

// "Mail Type": type of mailing, rate category, size, piece weight and full tray.
class TMailTypeDlog : public QDialog {
  Q_OBJECT

 public:
  TMailTypeDlog(MailTypeDialogModel& model, QWidget* parent = nullptr);
  void Refresh();
  QButtonGroup* MailType() const { return mailType_; }
  QButtonGroup* RegNon() const { return regNon_; }
  QButtonGroup* LtrFlt() const { return ltrFlt_; }
  QButtonGroup* WtMin() const { return wtMin_; }
  QLineEdit* PcWt() const { return pcWt_; }
  QLineEdit* TrayMax() const { return trayMax_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MailTypeDialogModel& model_;
  QButtonGroup *mailType_, *regNon_, *ltrFlt_, *wtMin_;
  QGroupBox *ltrFltBox_, *wtMinBox_;
  QLineEdit *pcWt_, *trayMax_;
};

// "Mailer Location": the mailer's home post office and where the mail is entered.
class TMlrInfoDlog : public QDialog {
  Q_OBJECT

 public:
  TMlrInfoDlog(MailerDialogModel& model, QWidget* parent = nullptr);
  void Refresh();
  QLineEdit* MlrCity() const { return city_; }
  QLineEdit* MlrState() const { return state_; }
  QLineEdit* MlrZip() const { return zip_; }
  QButtonGroup* MlrSend() const { return send_; }

 private:
  MailerDialogModel& model_;
  QLineEdit *city_, *state_, *zip_;
  QButtonGroup* send_;
};

// "Preferences": zip checking and output preferences.
class TPrefDlog : public QDialog {
  Q_OBJECT

 public:
  TPrefDlog(PrefsDialogModel& model, QWidget* parent = nullptr);
  QCheckBox* Box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
  QButtonGroup* OutFormat() const { return outFormat_; }

 private:
  PrefsDialogModel& model_;
  std::array<QCheckBox*, 5> boxes_{};
  QButtonGroup* outFormat_;
};

// "Label Fonts": the typeface and the five point sizes of the tray and sack labels.
class TLabelFontsDlg : public QDialog {
  Q_OBJECT

 public:
  TLabelFontsDlg(LabelFontsDialogModel& model, QWidget* parent = nullptr);
  QComboBox* FontSelect() const { return fontSelect_; }
  QLineEdit* SizeBox(int index) const { return sizes_.at(static_cast<std::size_t>(index)); }

 private:
  LabelFontsDialogModel& model_;
  QComboBox* fontSelect_;
  std::array<QLineEdit*, 5> sizes_{};
};

}  // namespace corvant
