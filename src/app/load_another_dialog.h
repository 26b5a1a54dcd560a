#pragma once

#include <string>

#include "common/dialog_model.h"

namespace corvant {

inline constexpr int kLoadAnotherHelpTopic = 20;

// "Load Another File?" (TloadmoreDlog), shown between the lists of Sort Several Lists and Verify
// Several Lists. OK is "Load Another"; Cancel drops every list of the command; the start button
// (enabled only when a list is loaded) closes it as OK with StartChosen() true. Without a person
// the dialog is answered only by a preset choice (ChooseLoadAnother or ChooseStart); with none
// it is cancelled.
class LoadAnotherDialogModel : public DialogModel {
 public:
  // loaded: the lists loaded so far; startCaption: "Start Sorting" or "Start Verifying".
  LoadAnotherDialogModel(int loaded, std::string startCaption)
      : loaded_(loaded), startCaption_(std::move(startCaption)) {}

  std::string FormName() const override { return "TloadmoreDlog"; }
  int HelpTopic() const override { return kLoadAnotherHelpTopic; }
  bool Accept() override { return true; }
  bool OkWithoutPerson() const override { return choice_ != Choice::None; }

  int Loaded() const { return loaded_; }
  // Label1: "You have loaded 1 file." or "You have loaded N files."
  std::string CountText() const;
  const std::string& StartCaption() const { return startCaption_; }
  bool StartEnabled() const { return loaded_ != 0; }
  // The start button; refused (false, nothing chosen) while it is disabled.
  bool ChooseStart();
  void ChooseLoadAnother() { choice_ = Choice::LoadAnother; }
  bool StartChosen() const { return choice_ == Choice::Start; }

 private:
  enum class Choice { None, LoadAnother, Start };
  int loaded_;
  std::string startCaption_;
  Choice choice_ = Choice::None;
};

}  // namespace corvant
