/*
 * Builds two dialogs over models from the tables layer. In TUpdateDlog, every edit, step button or
 * OK goes to the LabelEditorModel, and Refresh then copies the model's prompts, parts and button
 * states back into the controls, so the model holds the state. TEditZipsDlog fills two line edits
 * from a ZipCodesDialogModel and selects the range the model names. Store writes the texts back,
 * and revert reloads them from the model.
 */
#include "qt/gui/postal_list_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/gui/help_window.h"
#include "qt/gui/qt_ui.h"
#include "tables/postal_editor.h"

namespace corvant {

namespace {

// autoDefault is off so Enter reaches the dialog's default button, not whichever button has the
// focus.
QPushButton* Button(const char* name, const char* text, QWidget* parent) {
  auto* b = new QPushButton(QLatin1String(text), parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// The label starts empty; the caller or Refresh sets its text.
QLabel* Caption(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace

TUpdateDlog::TUpdateDlog(LabelEditorModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TUpdateDlog"));
  setWindowTitle(FromProgramText(model.Caption()));
  auto* outer = new QVBoxLayout(this);
  label4_ = Caption("Label4", this);
  outer->addWidget(label4_);
  // The part boxes carry the object names Label1 to Label3, while the captions are Label4 to
  // Label6.
  const char* names[3] = {"Label1", "Label2", "Label3"};
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    boxes_[i] = new QLineEdit(this);
    boxes_[i]->setObjectName(QLatin1String(names[i]));
    boxes_[i]->setMaxLength(255);
    // The first part box is wider and gets stretch 3 against 1 for each other box, so extra width
    // splits 3:1:1.
    boxes_[i]->setMinimumWidth(i == 0 ? 300 : 120);
    // Hidden boxes stay in the array, so index i always matches the model's part i.
    boxes_[i]->setVisible(model.PartShown(i));
    row->addWidget(boxes_[i], i == 0 ? 3 : 1);
    // textEdited fires only for user typing, not for the setText calls in Refresh, so writing the
    // model's text back does not call Typed again.
    connect(boxes_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { Typed(i, t); });
  }
  outer->addLayout(row);
  label5_ = Caption("Label5", this);
  label6_ = Caption("Label6", this);
  outer->addWidget(label5_);
  outer->addWidget(label6_);

  auto* steps = new QHBoxLayout;
  prevbtn_ = Button("prevbtn", "prev", this);
  nextbtn_ = Button("nextbtn", "next", this);
  newbtn_ = Button("newbtn", "new", this);
  auto* revert = Button("revertbtn", "revert", this);
  for (QPushButton* b : {prevbtn_, nextbtn_, newbtn_, revert}) steps->addWidget(b);
  steps->addStretch();
  outer->addLayout(steps);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = Button("OKBtn", "OK", this);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  cancelBtn_ = Button("CancelBtn", "Cancel", this);
  auto* help = Button("HelpBtn", "Help", this);
  for (QPushButton* b : {ok, cancelBtn_, help}) buttons->addWidget(b);
  outer->addLayout(buttons);

  // act wraps a model step in a handler that runs the step and then refreshes, so every step
  // button leaves the controls matching the model.
  auto act = [this](void (LabelEditorModel::*step)()) {
    return [this, step] {
      (model_.*step)();
      Refresh();
    };
  };
  connect(nextbtn_, &QPushButton::clicked, this, act(&LabelEditorModel::Next));
  connect(prevbtn_, &QPushButton::clicked, this, act(&LabelEditorModel::Prev));
  connect(newbtn_, &QPushButton::clicked, this, act(&LabelEditorModel::New));
  connect(revert, &QPushButton::clicked, this, act(&LabelEditorModel::Revert));
  // OK records the label but does not close the dialog, so the next label can be edited; Cancel
  // rejects.
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.Record();
    Refresh();
  });
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kPostalListsHelpTopic); });
  // Because shownShowing_ starts at -1, this first refresh also moves the focus to the first box
  // unless the model's count is -1.
  Refresh();
}

void TUpdateDlog::Typed(int box, const QString& text) {
  // The box then shows the model's version of the text, which may differ from what was typed. The
  // cursor is saved first because setText moves it to the end.
  model_.SetPart(box, ToProgramText(text));
  const int cursor = boxes_[box]->cursorPosition();
  Refresh();
  boxes_[box]->setCursorPosition(cursor);
}

void TUpdateDlog::Refresh() {
  label4_->setText(FromProgramText(model_.Prompt()));
  label5_->setText(FromProgramText(model_.Explain1()));
  label6_->setText(FromProgramText(model_.Explain2()));
  // Emptied captions (the state exceptions) leave no gap.
  label5_->setVisible(!label5_->text().isEmpty());
  label6_->setVisible(!label6_->text().isEmpty());
  for (int i = 0; i < 3; ++i) {
    const QString text = FromProgramText(model_.Part(i));
    // Only boxes whose text differs are rewritten, so an unchanged box keeps its cursor and
    // selection.
    if (boxes_[i]->text() != text) boxes_[i]->setText(text);
  }
  // The model gives one state for all three step buttons.
  nextbtn_->setEnabled(model_.StepsEnabled());
  prevbtn_->setEnabled(model_.StepsEnabled());
  newbtn_->setEnabled(model_.StepsEnabled());
  cancelBtn_->setEnabled(model_.CancelEnabled());
  // Focus and selection move only when the model's showing count changes, not on every refresh, so
  // typing is never interrupted by a select-all.
  if (shownShowing_ != model_.Showings()) {
    // A label shown anew: the focus on the first box with its text selected.
    shownShowing_ = model_.Showings();
    boxes_[0]->setFocus();
    boxes_[0]->selectAll();
  }
}

TEditZipsDlog::TEditZipsDlog(ZipCodesDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TEditZipsDlog"));
  setWindowTitle(QStringLiteral("Edit Zip Codes"));
  auto* outer = new QVBoxLayout(this);
  auto* title = Caption("Label1", this);
  title->setText(FromProgramText(model.Title()));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  outer->addWidget(title);
  zipList_ = new QLineEdit(this);
  zipList_->setObjectName(QStringLiteral("ZipList"));
  zipList_->setMinimumWidth(420);
  outer->addWidget(zipList_);
  auto* label2 = Caption("Label2", this);
  label2->setText(QStringLiteral("Unique City Zips:"));
  uniqueList_ = new QLineEdit(this);
  uniqueList_->setObjectName(QStringLiteral("UniqueList"));
  label2->setVisible(model.UniqueShown());
  uniqueList_->setVisible(model.UniqueShown());
  outer->addWidget(label2);
  outer->addWidget(uniqueList_);
  auto* buttons = new QHBoxLayout;
  auto* revert = Button("revertbtn", "revert", this);
  buttons->addWidget(revert);
  buttons->addStretch();
  auto* ok = Button("OKBtn", "OK", this);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  auto* help = Button("HelpBtn", "Help", this);
  buttons->addWidget(ok);
  buttons->addWidget(help);
  outer->addLayout(buttons);
  connect(revert, &QPushButton::clicked, this, [this] {
    model_.Revert();
    Fill();
  });
  // OK accepts; Esc and the close box accept too, through the reject override.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kPostalListsHelpTopic); });
  Fill();
}

void TEditZipsDlog::Fill() {
  zipList_->setText(FromProgramText(model_.ZipList()));
  uniqueList_->setText(FromProgramText(model_.UniqueList()));
  // The selection goes to whichever box the model names, with its start and length narrowed from
  // the model's values to int.
  QLineEdit* box = model_.SelectionInUnique() ? uniqueList_ : zipList_;
  box->setFocus();
  box->setSelection(static_cast<int>(model_.SelectionStart()),
                    static_cast<int>(model_.SelectionLength()));
}

void TEditZipsDlog::Store() {
  // Both texts are written back, even when the unique box is hidden.
  model_.SetZipList(ToProgramText(zipList_->text()));
  model_.SetUniqueList(ToProgramText(uniqueList_->text()));
}

}  // namespace corvant
