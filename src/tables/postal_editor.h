#pragma once

#include <string>
#include <vector>

#include "common/dialog_model.h"
#include "common/ui.h"
#include "tables/postal_tables.h"

namespace corvant {

inline constexpr int kPostalListsHelpTopic = 35;

// The prefixes a zip list names, in the order written, each once; or the token that is not a
// prefix, with where it stands in the text.
struct PrefixParse {
  std::vector<int> prefixes;
  bool ok = true;
  std::string message;       // names the bad token
  std::size_t badStart = 0;  // the bad token's place in the text
  std::size_t badLength = 0;
};

// "001-003, 007, 009-010" gives 1, 3, 2, 7, 9, 10. Tokens end at "," or "-"; blanks around a
// token and around the dash are allowed; a range adds its two ends, then what lies between
// (a range written backwards adds only its ends); an empty token after a trailing comma is
// ignored. A token that is not a number from 1 to 999, a range without its end and a chain
// such as 100-200-300 are refused.
PrefixParse ParsePrefixList(const std::string& text);

// The text a user typed in an edit box that turns letters into capitals: a to z only.
std::string CapitalsAsTyped(const std::string& text);

// The zip codes dialog (TEditZipsDlog, "Edit Zip Codes"): the prefixes of one label of a chart
// and, for 3-digit labels, the unique-city prefixes among them. Closing it, whichever way,
// applies the texts to the chart and writes the chart's file; the chart in memory changes only
// when the file was written.
class ZipCodesDialogModel : public DialogModel {
 public:
  ZipCodesDialogModel(int kind, int label, PostalTables& tables, std::string dataDir, Ui& ui);

  std::string FormName() const override { return "TEditZipsDlog"; }
  int HelpTopic() const override { return kPostalListsHelpTopic; }
  // The texts are filled from the chart when the dialog opens; a dialog shown again after a
  // refused close keeps what was typed.
  void Activate() override;
  // Applies the texts (any way of closing). False, after a message, when a token is not a
  // prefix or the chart could not be saved: the dialog stays with the text kept.
  bool Accept() override;
  bool OkWithoutPerson() const override { return true; }

  // "revert": the texts again from the chart.
  void Revert();

  const std::string& Title() const { return title_; }  // Label1
  const std::string& ZipList() const { return zipList_; }
  const std::string& UniqueList() const { return uniqueList_; }
  bool UniqueShown() const { return kind_ == 1; }  // Label2 and UniqueList
  void SetZipList(std::string text) { zipList_ = std::move(text); }
  void SetUniqueList(std::string text) { uniqueList_ = std::move(text); }
  // The part of the text the focus selects: all of ZipList at opening, the bad token after a
  // refusal. inUnique says which box holds it.
  std::size_t SelectionStart() const { return selStart_; }
  std::size_t SelectionLength() const { return selLength_; }
  bool SelectionInUnique() const { return selInUnique_; }

 private:
  void Fill();

  int kind_;
  int label_;
  PostalTables& tables_;
  std::string dataDir_;
  Ui& ui_;
  bool filled_ = false;
  std::string title_, zipList_, uniqueList_;
  std::size_t selStart_ = 0, selLength_ = 0;
  bool selInUnique_ = false;
};

// The label editor (TUpdateDlog): steps through the labels of one list, records a changed or
// new label (the list's file written first, the list in memory changed only when it was) and,
// except for the state exceptions, opens the zip codes dialog for the recorded label. OK
// records and keeps the editor open; Cancel closes it.
class LabelEditorModel : public DialogModel {
 public:
  LabelEditorModel(int kind, PostalTables& tables, std::string dataDir, Ui& ui);

  std::string FormName() const override { return "TUpdateDlog"; }
  int HelpTopic() const override { return kPostalListsHelpTopic; }
  // The editor's set-up, when it opens (and again after the zip codes dialog closes): label 1,
  // or a new label when the list has none.
  void Activate() override;
  // A Ui that can only press OK or Cancel records the label once and closes the editor.
  bool Accept() override;

  // The buttons.
  void Next();
  void Prev();
  void New();
  void Revert();
  // OK: records the label. False, after a message, when its form is wrong for the list or its
  // file could not be written; what was typed stays.
  bool Record();
  // Typing in box 0, 1 or 2 (Label1, Label2, Label3): letters become capitals.
  void SetPart(int box, const std::string& text);

  int Kind() const { return kind_; }
  std::string Caption() const;
  bool PartShown(int box) const;  // box 0 is always shown
  const std::string& Part(int box) const { return parts_[box]; }
  std::string Prompt() const;    // Label4
  std::string Explain1() const;  // Label5
  std::string Explain2() const;  // Label6
  int CurrentLabel() const { return currentLabel_; }
  int LastLabel() const { return lastLabel_; }
  bool IsNewLabel() const { return newLabel_; }
  bool StepsEnabled() const { return stepsEnabled_; }  // nextbtn, prevbtn, newbtn
  bool CancelEnabled() const { return cancelEnabled_; }
  // Bumped each time the boxes are filled anew, so a view knows to select Label1's text.
  int Showings() const { return showings_; }

 private:
  void ShowLabel();
  PostalTable List() const;

  int kind_;
  PostalTables& tables_;
  std::string dataDir_;
  Ui& ui_;
  std::string parts_[3];
  int currentLabel_ = 1;
  int lastLabel_ = 0;
  bool newLabel_ = false;
  bool stepsEnabled_ = true;
  bool cancelEnabled_ = true;
  int showings_ = 0;
};

}  // namespace corvant
