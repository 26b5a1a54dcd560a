#pragma once

#include <string>

namespace corvant {

// A modal dialog as the core sees it: what it shows and what the user may change live in the
// model, together with the rules of its OK button. The desktop program binds a widget to the
// model (one widget class per form name); tests and corvant-cli answer the model directly.
//
// Running a dialog, whoever runs it:
//   1. Activate() each time the dialog is shown;
//   2. the user changes the model (through its widget, a test script or command-line options);
//   3. Cancel ends it; OK calls Accept(), which checks the values and applies them. When
//      Accept() refuses (it has told the user why), the dialog is activated and shown again.
class DialogModel {
 public:
  virtual ~DialogModel() = default;

  // The form's name ("TVerifyDlog", "TrateDlog3"): the desktop program picks the widget by it.
  virtual std::string FormName() const = 0;
  // The help topic that F1 and the Help button open.
  virtual int HelpTopic() const = 0;
  virtual void Activate() {}
  // OK: true when the values were accepted and applied and the dialog may close.
  virtual bool Accept() = 0;
  // What a Ui with nobody to ask answers: OK as shown (true) or Cancel (false).
  virtual bool OkWithoutPerson() const { return false; }
};

}  // namespace corvant
