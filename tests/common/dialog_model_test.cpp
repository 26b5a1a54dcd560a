/*
 * Checks how a dialog model is driven without a person and by a scripted UI, using a model that
 * logs preset, activate and accept in the order they happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/scripted_ui.h"
#include "common/ui.h"

namespace corvant {
namespace {

// A dialog that logs what happens to it, in order.
class LoggingModel : public DialogModel {
 public:
  LoggingModel(bool okWithoutPerson, int refusals)
      : okWithoutPerson_(okWithoutPerson), refusals_(refusals) {}
  std::string FormName() const override { return "TLogDlg"; }
  int HelpTopic() const override { return 7; }
  void Activate() override { log.push_back("activate"); }
  bool Accept() override {
    log.push_back("accept");
    // Refuses the first refusals calls and accepts after: with 1, the first call sees 1 <= 0 false
    // and the second sees 0 <= 0 true.
    return refusals_-- <= 0;
  }
  bool OkWithoutPerson() const override { return okWithoutPerson_; }
  std::vector<std::string> log;

 private:
  bool okWithoutPerson_;
  int refusals_;
};

TEST(DialogWithoutPersonTest, PresetComesBeforeActivationAndOkIsPressedOnceWhenTheModelSaysSo) {
  struct Case {
    bool okWithoutPerson;
    int refusals;
    bool result;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {true, 0, true, {"preset", "activate", "accept"}},
      {true, 1, false, {"preset", "activate", "accept"}},  // a refused OK cancels
      {false, 0, false, {"preset", "activate"}},           // nobody edits rates
  };
  for (const Case& c : cases) {
    LoggingModel model(c.okWithoutPerson, c.refusals);
    // The preset callback must run before Activate; Accept is called once, and only when
    // OkWithoutPerson is true, its answer becoming the result.
    const bool result = Ui::RunDialogWithoutPerson(
        model, [](DialogModel& m) { static_cast<LoggingModel&>(m).log.push_back("preset"); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(model.log, c.log);
  }
}

TEST(ScriptedDialogTest, AnswersInTurnAndARefusedOkShowsTheDialogAgain) {
  ScriptedUi ui;
  LoggingModel model(false, 1);
  // The first OK is refused, so the dialog is shown again and the second answer is used; each
  // showing is recorded under the form name.
  ui.dialogAnswers = {PressOk(), PressOk()};
  EXPECT_TRUE(ui.RunDialog(model));
  EXPECT_EQ(model.log, (std::vector<std::string>{"activate", "accept", "activate", "accept"}));
  EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"TLogDlg", "TLogDlg"}));

  LoggingModel cancelled(false, 0);
  // The same ui has no answers left, which counts as Cancel, so Accept is never called.
  EXPECT_FALSE(ui.RunDialog(cancelled));  // no answer left: Cancel
  EXPECT_EQ(cancelled.log, std::vector<std::string>{"activate"});
}

}  // namespace
}  // namespace corvant
