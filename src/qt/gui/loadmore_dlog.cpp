/*
 * Builds the fixed-size "Load Another File?" dialog over a LoadAnotherDialogModel, taking the
 * count text, the start caption and the start button's state from the model. Each button tells the
 * model the user's choice before closing. The start button accepts only when the model's
 * ChooseStart agrees, Load Another always records its choice and accepts, and Cancel rejects
 * without telling the model.
 */
#include "qt/gui/loadmore_dlog.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "app/load_another_dialog.h"
#include "qt/gui/qt_ui.h"

namespace corvant {

namespace {

// The start button's glyph: a tray of letters, green when the button can be pressed and grey
// when it cannot.
QIcon StartGlyph() {
  QIcon icon;
  // The glyph is drawn twice: the first pass (on) becomes the Normal pixmap and the second the
  // Disabled one, so Qt shows the grey version whenever the button is disabled.
  for (const bool on : {true, false}) {
    QPixmap pixmap(20, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor ink = on ? QColor(0, 128, 0) : QColor(128, 128, 128);
    p.setPen(ink);
    p.setBrush(on ? QColor(255, 255, 128) : QColor(224, 224, 224));
    // Three outlines, each shifted 2 pixels right and down from the last (the third is at 7,5),
    // stack above the filled bar drawn next.
    for (int i = 0; i < 3; ++i) p.drawRect(3 + 2 * i, 1 + 2 * i, 12, 7);
    p.setBrush(ink);
    p.drawRect(1, 10, 17, 5);
    p.end();
    icon.addPixmap(pixmap, on ? QIcon::Normal : QIcon::Disabled);
  }
  return icon;
}

}  // namespace

TloadmoreDlog::TloadmoreDlog(LoadAnotherDialogModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TloadmoreDlog"));
  setWindowTitle(QStringLiteral("Load Another File?"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(320, 167);
  setFont(FormFont());

  auto* label1 = new QLabel(FromProgramText(model_.CountText()), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setAlignment(Qt::AlignCenter);
  label1->setGeometry(20, 12, 279, 16);

  auto* label2 = new QLabel(QStringLiteral("Choose what to do next:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setGeometry(20, 36, 279, 16);

  auto* startBtn = new QPushButton(StartGlyph(), FromProgramText(model_.StartCaption()), this);
  startBtn->setObjectName(QStringLiteral("startBtn"));
  startBtn->setGeometry(90, 60, 140, 27);
  startBtn->setEnabled(model_.StartEnabled());
  startBtn->setAutoDefault(false);
  // A false from ChooseStart leaves the dialog open, so the user can still pick another button.
  connect(startBtn, &QPushButton::clicked, this, [this] {
    if (model_.ChooseStart()) accept();
  });

  auto* cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  cancelBtn->setGeometry(90, 94, 140, 27);
  cancelBtn->setAutoDefault(false);
  connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* okBtn = new QPushButton(QStringLiteral("Load Another"), this);
  okBtn->setObjectName(QStringLiteral("OKBtn"));
  okBtn->setGeometry(90, 128, 140, 27);
  // The other buttons have autoDefault off, so Enter always presses Load Another rather than
  // whichever button has the focus.
  okBtn->setDefault(true);
  connect(okBtn, &QPushButton::clicked, this, [this] {
    model_.ChooseLoadAnother();
    accept();
  });
  okBtn->setFocus(Qt::OtherFocusReason);
}

}  // namespace corvant
