// Where dialog models meet their widgets: each model type of the core is shown on its widget
// here, and nowhere else.
#include <QDialog>
#include <QKeySequence>
#include <QPageSetupDialog>

#include "app/commands.h"
#include "app/load_another_dialog.h"
#include "input/verify_dialog_model.h"
#include "qt/gui/help_window.h"
#include "qt/gui/loadmore_dlog.h"
#include "qt/gui/postal_list_dialogs.h"
#include "qt/gui/qt_ui.h"
#include "qt/gui/rate_dialog.h"
#include "qt/gui/settings_dialogs.h"
#include "qt/gui/verify_dlog.h"
#include "settings/rate_dialogs.h"
#include "tables/postal_editor.h"
#include "settings/settings_dialogs.h"

namespace corvant {

namespace {

// Runs the widget modally with F1 opening the model's help topic; true for OK.
bool Show(QtUi& ui, QDialog& widget, const DialogModel& model) {
  AddHelpKey(widget, model.HelpTopic());
  return ui.RunModal(widget) == QDialog::Accepted;
}

// Shows the model on its widget and puts what the user changed back into the model. True for
// OK, false for Cancel; nothing when the model has no widget.
std::optional<bool> ShowOnWidget(QtUi& ui, DialogModel& model) {
  QWidget* parent = ui.ParentWidget();
  if (auto* fields = dynamic_cast<VerifyDialogModel*>(&model)) {
    TVerifyDlog widget(*fields, parent);
    return Show(ui, widget, model);
  }
  if (auto* more = dynamic_cast<LoadAnotherDialogModel*>(&model)) {
    TloadmoreDlog widget(*more, parent);
    return Show(ui, widget, model);
  }
  if (auto* rates = dynamic_cast<RateDialogModel*>(&model)) {
    TrateDlog widget(rates->Number(), parent);
    widget.SetBoxes(rates->Boxes());
    if (!Show(ui, widget, model)) return false;
    const std::vector<std::string> typed = widget.Boxes();
    for (int i = 0; i < rates->BoxCount(); ++i)
      rates->SetBox(i, typed[static_cast<std::size_t>(i)]);
    return true;
  }
  // The label editor records with its own OK and closes only by Cancel.
  if (auto* editor = dynamic_cast<LabelEditorModel*>(&model)) {
    TUpdateDlog widget(*editor, parent);
    return Show(ui, widget, model);
  }
  if (auto* zips = dynamic_cast<ZipCodesDialogModel*>(&model)) {
    TEditZipsDlog widget(*zips, parent);
    const bool ok = Show(ui, widget, model);
    widget.Store();
    return ok;
  }
  if (auto* mailType = dynamic_cast<MailTypeDialogModel*>(&model)) {
    TMailTypeDlog widget(*mailType, parent);
    return Show(ui, widget, model);
  }
  if (auto* mailer = dynamic_cast<MailerDialogModel*>(&model)) {
    TMlrInfoDlog widget(*mailer, parent);
    return Show(ui, widget, model);
  }
  if (auto* prefs = dynamic_cast<PrefsDialogModel*>(&model)) {
    TPrefDlog widget(*prefs, parent);
    return Show(ui, widget, model);
  }
  if (auto* fonts = dynamic_cast<LabelFontsDialogModel*>(&model)) {
    TLabelFontsDlg widget(*fonts, parent);
    return Show(ui, widget, model);
  }
  if (dynamic_cast<PageSetupDialogModel*>(&model) != nullptr && ui.QtPrinter() != nullptr) {
    QPageSetupDialog widget(ui.QtPrinter(), parent);
    widget.setObjectName(QString::fromStdString(model.FormName()));
    return Show(ui, widget, model);
  }
  return std::nullopt;
}

}  // namespace

bool QtUi::RunDialog(DialogModel& model) {
  if (unattended_) return RunDialogWithoutPerson(model);
  for (;;) {
    model.Activate();
    const std::optional<bool> ok = ShowOnWidget(*this, model);
    if (!ok) {
      Message(MsgKind::Error, "The dialog " + model.FormName() + " cannot be shown.",
              MsgButtons::Ok);
      return false;
    }
    if (!*ok) return false;
    // A refused OK (the model has said why) shows the dialog again.
    if (model.Accept()) return true;
  }
}

}  // namespace corvant
