/*
 * Builds the Settings dialogs as Qt widgets over their models, and each user edit goes straight to
 * the model through a signal connection. Mail Type and Mailer Location then call Refresh after the
 * edits that can change other controls; Refresh re-reads choices, enabled states and captions from
 * the model. Preferences and Label Fonts read their model once, in the constructor, and afterwards
 * only write to it. Shared helpers build the OK/Cancel/Help row, radio groups whose ids are the
 * choice numbers exchanged with the model, and a group chooser that also clears. Every control
 * gets a fixed object name.
 */
#include "qt/gui/settings_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qt/gui/help_window.h"
#include "qt/gui/qt_ui.h"
#include "settings/settings_dialogs.h"

namespace corvant {

namespace {

// OK, Cancel and Help in a row at the bottom right.
QHBoxLayout* DialogButtons(QDialog* dialog, int helpTopic) {
  // The row is returned unattached; the caller adds it to its own layout. The buttons belong to
  // the dialog.
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  auto* help = new QPushButton(QStringLiteral("Help"), dialog);
  help->setObjectName(QStringLiteral("HelpBtn"));
  // Help is not auto-default, so giving it focus does not make Enter press it.
  help->setAutoDefault(false);
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // Help shows its topic and leaves the dialog open.
  QObject::connect(help, &QPushButton::clicked, dialog, [helpTopic] { ShowHelpTopic(helpTopic); });
  return row;
}

// A radio group: a framed caption over its buttons, numbered from 0.
QButtonGroup* RadioGroup(QDialog* dialog, QGroupBox* box, const char* name,
                         std::initializer_list<const char*> captions) {
  // The frame and the group share one name, and the buttons are named after it plus their id, as
  // "MailType0".
  box->setObjectName(QLatin1String(name));
  auto* group = new QButtonGroup(dialog);
  group->setObjectName(QLatin1String(name));
  auto* layout = new QVBoxLayout(box);
  int id = 0;
  for (const char* caption : captions) {
    auto* button = new QRadioButton(QLatin1String(caption), box);
    button->setObjectName(QLatin1String(name) + QString::number(id));
    // Ids follow caption order, so the id a click reports is the number handed to the model, and
    // the model's number picks the button back in Choose.
    group->addButton(button, id++);
    layout->addWidget(button);
  }
  return group;
}

// Chooses button n of a group, or none for -1.
void Choose(QButtonGroup* group, int n) {
  // button() gives null for an id not in the group, so -1 or any unknown id falls through to
  // clearing.
  if (QAbstractButton* button = group->button(n)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while every button is cleared.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

// A disabled edit box shows the colour of an inactive border, an enabled one the window colour.
void EnableBox(QLineEdit* box, bool enabled) {
  box->setEnabled(enabled);
  QPalette palette = box->palette();
  // Only the Disabled Base colour changes, so a disabled box takes the active window colour and an
  // enabled box keeps its usual background.
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   box->palette().color(QPalette::Active, QPalette::Window));
  box->setPalette(palette);
}

// A line edit whose typed letters become capitals.
void UpperCaseTyping(QLineEdit* box, std::function<void(const std::string&)> set) {
  // textEdited fires for user edits but not for setText, so rewriting the text inside the handler
  // does not call it again.
  QObject::connect(box, &QLineEdit::textEdited, box, [box, set](const QString& text) {
    // setText moves the cursor to the end. The saved position is put back so typing in the middle
    // continues in place.
    const int cursor = box->cursorPosition();
    const std::string upper = UpperCase(ToProgramText(text));
    box->setText(FromProgramText(upper));
    box->setCursorPosition(cursor);
    set(upper);
  });
}

}  // namespace

// Mail Type.

TMailTypeDlog::TMailTypeDlog(MailTypeDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TMailTypeDlog"));
  setWindowTitle(QStringLiteral("Mail Type"));
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;

  auto* mailTypeBox = new QGroupBox(QStringLiteral("Select Type of Mailing:"), this);
  // Ids 0 to 2 are the values MailTypeClick receives and MailType() returns.
  mailType_ =
      RadioGroup(this, mailTypeBox, "MailType", {"Nonautomation", "Upgradable", "Automation"});
  auto* regNonBox = new QGroupBox(QStringLiteral("Rate Category:"), this);
  regNon_ = RadioGroup(this, regNonBox, "RegNon", {"Regular", "Nonprofit"});
  left->addWidget(mailTypeBox);
  left->addWidget(regNonBox);

  ltrFltBox_ = new QGroupBox(QStringLiteral("Size:"), this);
  ltrFlt_ = RadioGroup(this, ltrFltBox_, "LtrFlt", {"Letter", "Flat"});
  wtMinBox_ = new QGroupBox(QStringLiteral("Wt./Pc.(oz.):"), this);
  wtMinBox_->setObjectName(QStringLiteral("WtMin"));
  // The weight group is built by hand because its second button shares a grid row with the
  // piece-weight box. The first button has no caption until Refresh sets it from
  // FirstWeightCaption.
  wtMin_ = new QButtonGroup(this);
  wtMin_->setObjectName(QStringLiteral("WtMin"));
  auto* wtLayout = new QGridLayout(wtMinBox_);
  auto* first = new QRadioButton(wtMinBox_);
  first->setObjectName(QStringLiteral("WtMin0"));
  auto* second = new QRadioButton(wtMinBox_);
  second->setObjectName(QStringLiteral("WtMin1"));
  wtMin_->addButton(first, 0);
  wtMin_->addButton(second, 1);
  pcWt_ = new QLineEdit(wtMinBox_);
  pcWt_->setObjectName(QStringLiteral("PcWt"));
  pcWt_->setFixedWidth(70);
  wtLayout->addWidget(first, 0, 0, 1, 2);
  wtLayout->addWidget(second, 1, 0);
  wtLayout->addWidget(pcWt_, 1, 1, Qt::AlignLeft);
  wtLayout->setColumnStretch(1, 1);
  right->addWidget(ltrFltBox_);
  right->addWidget(wtMinBox_);
  columns->addLayout(left);
  columns->addLayout(right);
  outer->addLayout(columns);

  auto* trayRow = new QHBoxLayout;
  auto* trayLabel = new QLabel(QStringLiteral("Maximum Pieces in a Full Tray:"), this);
  trayMax_ = new QLineEdit(this);
  trayMax_->setObjectName(QStringLiteral("trayMax"));
  trayMax_->setFixedWidth(70);
  trayLabel->setBuddy(trayMax_);
  trayRow->addWidget(trayLabel);
  trayRow->addWidget(trayMax_);
  trayRow->addStretch();
  outer->addLayout(trayRow);
  outer->addLayout(DialogButtons(this, kMailTypeHelpTopic));

  // The boxes are filled from the model before their textEdited connections exist.
  pcWt_->setText(FromProgramText(model_.PcWt()));
  trayMax_->setText(FromProgramText(model_.TrayMax()));
  // A click in any of these three groups is followed by Refresh, since the enabled states, the
  // weight caption and the choices are re-read from the model. Weight clicks and typing in the two
  // boxes reach the model without a refresh.
  connect(mailType_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.MailTypeClick(id);
    Refresh();
  });
  connect(regNon_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.RegNonClick(id);
    Refresh();
  });
  connect(ltrFlt_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.LtrFltClick(id);
    Refresh();
  });
  connect(wtMin_, &QButtonGroup::idClicked, this, [this](int id) { model_.WtMinClick(id); });
  connect(pcWt_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetPcWt(ToProgramText(text)); });
  connect(trayMax_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetTrayMax(ToProgramText(text)); });
  // This lets eventFilter see the piece-weight box receive focus.
  pcWt_->installEventFilter(this);
  Refresh();
  // The dialog opens on the type of mailing; the weight box would choose its button on entry.
  QAbstractButton* start = mailType_->checkedButton();
  (start != nullptr ? start : mailType_->button(0))->setFocus();
}

bool TMailTypeDlog::eventFilter(QObject* watched, QEvent* event) {
  // Entering the weight box, by mouse or keyboard, calls PcWtEnter and then shows whatever the
  // model changed, such as the chosen weight button.
  if (watched == pcWt_ && event->type() == QEvent::FocusIn) {
    model_.PcWtEnter();
    Refresh();
  }
  return QDialog::eventFilter(watched, event);
}

void TMailTypeDlog::Refresh() {
  // A model value of -1 leaves a group with no button checked.
  Choose(mailType_, model_.MailType());
  Choose(regNon_, model_.RegNon());
  Choose(ltrFlt_, model_.LtrFlt());
  Choose(wtMin_, model_.WtMin());
  // Disabling the Size frame disables its radio buttons with it. The weight buttons are disabled
  // one by one instead, so the piece-weight box in the same frame follows only PcWtEnabled.
  ltrFltBox_->setEnabled(model_.LtrFltEnabled());
  for (QAbstractButton* b : wtMin_->buttons()) b->setEnabled(model_.WtMinEnabled());
  wtMin_->button(0)->setText(FromProgramText(model_.FirstWeightCaption()));
  EnableBox(pcWt_, model_.PcWtEnabled());
  EnableBox(trayMax_, model_.TrayMaxEnabled());
}

// Mailer Location.

TMlrInfoDlog::TMlrInfoDlog(MailerDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TMlrInfoDlog"));
  setWindowTitle(QStringLiteral("Mailer Location"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(new QLabel(QStringLiteral("Mailer's home post office:"), this));
  auto* grid = new QGridLayout;
  // Adds a caption and a fixed-width edit on one grid row, with the caption in column 0 and the
  // edit in column 1.
  const auto box = [&](const char* caption, const char* name, int row, int width) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(width);
    auto* label = new QLabel(QLatin1String(caption), this);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1, Qt::AlignLeft);
    return edit;
  };
  city_ = box("City:", "MlrCity", 0, 200);
  state_ = box("State:", "MlrState", 1, 50);
  zip_ = box("Zip:", "MlrZip", 2, 70);
  zip_->setMaxLength(5);
  outer->addLayout(grid);
  auto* sendBox = new QGroupBox(QStringLiteral("Mail will be sent from:"), this);
  // These three captions are placeholders; Refresh replaces all three with SendCaption(0..2), and
  // it expects the group to have exactly three buttons.
  send_ = RadioGroup(this, sendBox, "MlrSend", {"a local carrier station", "", ""});
  sendBox->setMinimumWidth(320);
  outer->addWidget(sendBox);
  outer->addLayout(DialogButtons(this, kMailerHelpTopic));

  city_->setText(FromProgramText(model_.City()));
  state_->setText(FromProgramText(model_.State()));
  zip_->setText(FromProgramText(model_.Zip()));
  // City and state are stored in capitals as they are typed; neither change refreshes the dialog.
  UpperCaseTyping(city_, [this](const std::string& t) { model_.SetCity(t); });
  UpperCaseTyping(state_, [this](const std::string& t) { model_.SetState(t); });
  // After a zip change, Refresh re-reads the three send captions and the send choice.
  connect(zip_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.SetZip(ToProgramText(text));
    Refresh();
  });
  connect(send_, &QButtonGroup::idClicked, this, [this](int id) { model_.MlrSendClick(id); });
  Refresh();
}

void TMlrInfoDlog::Refresh() {
  for (int b = 0; b < 3; ++b) send_->button(b)->setText(FromProgramText(model_.SendCaption(b)));
  Choose(send_, model_.Send());
}

// Preferences.

TPrefDlog::TPrefDlog(PrefsDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TPrefDlog"));
  setWindowTitle(QStringLiteral("Preferences"));
  auto* outer = new QVBoxLayout(this);
  auto* intro = new QLabel(
      QStringLiteral("When sorting, bad zip codes will always be skipped. Also skip if zip code "
                     "does not match:"),
      this);
  intro->setWordWrap(true);
  intro->setMinimumWidth(380);
  outer->addWidget(intro);
  // Index i is both the box position and the model's index: 0 state, 1 city, 2 report, 3 saved
  // file, 4 standard names.
  const char* names[] = {"prefSkipState", "prefSkipCity", "prefReport", "prefOutput",
                         "prefStandard"};
  const char* captions[] = {
      "state name.", "city name.", "Print \"Rejected and Questionable Zips\" Report.",
      "Save file of sort keys and endorsement lines.", "Use standard file names."};
  for (int i = 0; i < 5; ++i) {
    auto* box = new QCheckBox(QLatin1String(captions[i]), this);
    box->setObjectName(QLatin1String(names[i]));
    // The state is set before toggled is connected, so opening the dialog does not call
    // SetChecked.
    box->setChecked(model_.Checked(i));
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) { model_.SetChecked(i, on); });
    boxes_[static_cast<std::size_t>(i)] = box;
    // The two checks finish the sentence above, indented under it; the rest stand apart.
    if (i < 2) {
      auto* indented = new QHBoxLayout;
      indented->addSpacing(20);
      indented->addWidget(box);
      outer->addLayout(indented);
      continue;
    }
    if (i == 2) outer->addSpacing(8);
    outer->addWidget(box);
  }
  auto* formatBox = new QGroupBox(QStringLiteral("Format of saved file:"), this);
  outFormat_ =
      RadioGroup(this, formatBox, "OutFormat", {"ascii comma-delimited", "ascii tab-delimited"});
  // The format is shown from the model only when the dialog opens. Clicks go to the model without
  // a refresh.
  Choose(outFormat_, model_.OutFormat());
  connect(outFormat_, &QButtonGroup::idClicked, this,
          [this](int id) { model_.OutFormatClick(id); });
  outer->addWidget(formatBox);
  outer->addLayout(DialogButtons(this, kPrefsHelpTopic));
}

// Label Fonts.

namespace {

// The sample bar pattern of a tray label, drawn between its left and right size boxes.
QLabel* BarSample(QWidget* parent) {
  // The picture shows a sample pattern only. Bars are 32 px tall, and every third bar is 4 px
  // wide, the others 2 px; the gap is 4 px after bars where i % 4 == 1, else 2 px. The first bars
  // start at x = 4, 10, 16 and 20. Drawing stops after 30 bars or at x = 156.
  QPixmap picture(160, 40);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  int x = 4;
  for (int i = 0; i < 30 && x < 156; ++i) {
    const int width = (i % 3 == 0) ? 4 : 2;
    painter.drawRect(x, 4, width, 32);
    x += width + ((i % 4 == 1) ? 4 : 2);
  }
  painter.end();
  auto* label = new QLabel(parent);
  label->setPixmap(picture);
  return label;
}

}  // namespace

TLabelFontsDlg::TLabelFontsDlg(LabelFontsDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TLabelFontsDlg"));
  setWindowTitle(QStringLiteral("Label Fonts"));
  auto* outer = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Set fonts for sack and tray labels"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  outer->addWidget(heading);

  auto* fontRow = new QHBoxLayout;
  auto* fontLabel = new QLabel(QStringLiteral("Select a font::"), this);
  fontSelect_ = new QComboBox(this);
  fontSelect_->setObjectName(QStringLiteral("FontSelect"));
  fontSelect_->setMinimumWidth(220);
  // Items are added and the index set before currentIndexChanged is connected, so filling the box
  // does not call Select. Combo index equals the model's font index.
  for (const std::string& name : model_.FontNames()) fontSelect_->addItem(FromProgramText(name));
  fontSelect_->setCurrentIndex(model_.Selected());
  connect(fontSelect_, &QComboBox::currentIndexChanged, this,
          [this](int index) { model_.Select(index); });
  fontLabel->setBuddy(fontSelect_);
  fontRow->addWidget(fontLabel);
  fontRow->addWidget(fontSelect_);
  fontRow->addStretch();
  outer->addLayout(fontRow);
  outer->addWidget(new QLabel(QStringLiteral("Set font sizes:"), this));

  // Size index i follows these names: 0 tray left, 1 tray right, 2 tray bottom, 3 sack left, 4
  // sack right.
  const char* names[] = {"trayleftfont", "trayrightfont", "traybtmfont", "sackleftfont",
                         "sackrightfont"};
  for (int i = 0; i < 5; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(names[i]));
    box->setFixedWidth(44);
    box->setText(FromProgramText(model_.Size(i)));
    // Sizes are stored as typed text; nothing here checks them.
    connect(box, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { model_.SetSize(i, ToProgramText(text)); });
    sizes_[static_cast<std::size_t>(i)] = box;
  }
  auto* tray = new QGroupBox(QStringLiteral("Tray Label:"), this);
  auto* trayGrid = new QGridLayout(tray);
  // The tray's left and right sizes flank the bar sample, with the bottom size under it.
  trayGrid->addWidget(sizes_[0], 0, 0, Qt::AlignVCenter);
  trayGrid->addWidget(BarSample(tray), 0, 1, Qt::AlignCenter);
  trayGrid->addWidget(sizes_[1], 0, 2, Qt::AlignVCenter);
  trayGrid->addWidget(sizes_[2], 1, 1, Qt::AlignHCenter);
  outer->addWidget(tray);
  auto* sack = new QGroupBox(QStringLiteral("Sack Label:"), this);
  auto* sackRow = new QHBoxLayout(sack);
  sackRow->addWidget(sizes_[3]);
  sackRow->addStretch();
  sackRow->addWidget(sizes_[4]);
  outer->addWidget(sack);
  outer->addLayout(DialogButtons(this, kLabelFontsHelpTopic));
}

}  // namespace corvant
