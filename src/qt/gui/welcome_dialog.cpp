#include "qt/gui/welcome_dialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace corvant {

TWelcomeDlog::TWelcomeDlog(QWidget* parent, std::function<bool()> load,
                           std::function<void()> endProgram)
    : QDialog(parent), load_(std::move(load)), endProgram_(std::move(endProgram)) {
  setObjectName(QStringLiteral("TWelcomeDlog"));
  setWindowTitle(QStringLiteral("Welcome"));
  setFixedSize(388, 158);
  setModal(false);

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(24, 30, 67, 70);
  image1_->setAlignment(Qt::AlignCenter);
  image1_->setPixmap(ProductPicture());

  titleLabel_ = new QLabel(QStringLiteral("Corvant for Windows"), this);
  titleLabel_->setObjectName(QStringLiteral("TitleLabel"));
  titleLabel_->setGeometry(104, 28, 268, 36);
  titleLabel_->setAlignment(Qt::AlignCenter);
  QFont title = titleLabel_->font();
  title.setPixelSize(20);
  title.setBold(true);
  titleLabel_->setFont(title);

  label2_ = new QLabel(QStringLiteral("Version ") + QLatin1String(CORVANT_VERSION), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(104, 68, 268, 20);
  label2_->setAlignment(Qt::AlignCenter);

  // Which program directory is in use: told by the About box, elided in the middle when long.
  dirLabel_ = new QLabel(this);
  dirLabel_->setObjectName(QStringLiteral("DirLabel"));
  dirLabel_->setGeometry(104, 88, 268, 18);
  dirLabel_->setAlignment(Qt::AlignCenter);
  QFont small = dirLabel_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  dirLabel_->setFont(small);
  dirLabel_->hide();

  okBtn_ = new QPushButton(QStringLiteral("OK"), this);
  okBtn_->setObjectName(QStringLiteral("okBtn"));
  okBtn_->setGeometry(198, 112, 80, 27);
  okBtn_->setDefault(true);
  okBtn_->hide();
  // In About mode no timer runs: OK dismisses as a click or a key does.
  connect(okBtn_, &QPushButton::clicked, this, &TWelcomeDlog::Dismiss);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer"));
  timer_->setInterval(5000);
  connect(timer_, &QTimer::timeout, this, &TWelcomeDlog::Dismiss);

  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TWelcomeDlog::FocusWindowChanged);
}

QPixmap TWelcomeDlog::ProductPicture() {
  // A letter tray seen from the front with envelopes standing in it, and a stamp.
  QPixmap pixmap(67, 70);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor navy(20, 40, 110), yellow(255, 255, 128), red(200, 30, 30);
  p.setPen(QPen(navy, 1));
  for (int i = 0; i < 3; ++i) {
    p.setBrush(i == 2 ? QColor(Qt::white) : yellow);
    p.drawRect(QRectF(8 + 4 * i, 6 + 8 * i, 44, 28));
  }
  // The stamp and the address lines of the front envelope.
  p.setBrush(red);
  p.drawRect(QRectF(44, 26, 6, 7));
  p.setPen(QPen(navy, 1.5));
  for (int line = 0; line < 2; ++line) {
    p.drawLine(QPointF(22, 32 + 5 * line), QPointF(38, 32 + 5 * line));
  }
  // The tray.
  QPainterPath tray;
  tray.moveTo(2, 44);
  tray.lineTo(65, 44);
  tray.lineTo(60, 67);
  tray.lineTo(7, 67);
  tray.closeSubpath();
  p.setPen(QPen(navy, 1.5));
  p.setBrush(QColor(70, 110, 190));
  p.drawPath(tray);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(QRectF(24, 52, 19, 8));
  return pixmap;
}

void TWelcomeDlog::SetProgramDir(const QString& dir) {
  programDir_ = dir;
  const QString text = QStringLiteral("Program directory: ") + QDir::toNativeSeparators(dir);
  dirLabel_->setText(
      dirLabel_->fontMetrics().elidedText(text, Qt::ElideMiddle, dirLabel_->width()));
  dirLabel_->setToolTip(QDir::toNativeSeparators(dir));
}

void TWelcomeDlog::ScheduleActivation() {
  if (activationPending_) return;
  activationPending_ = true;
  // After the dialog is on the screen, so that a message box stands over it.
  QTimer::singleShot(0, this, [this] {
    activationPending_ = false;
    if (isVisible()) FormActivate();
  });
}

void TWelcomeDlog::FormActivate() {
  loadFailed_ = !load_();
  okBtn_->setVisible(!loadFailed_ && tag_ == kAboutMode);
  dirLabel_->setVisible(tag_ == kAboutMode && !programDir_.isEmpty());
  if (tag_ == kStartUpMode) {
    timer_->start();
  } else {
    timer_->stop();
  }
}

void TWelcomeDlog::Dismiss() {
  timer_->stop();
  hide();
  if (loadFailed_) {
    endProgram_();
  } else if (dismissed_) {
    dismissed_();
  }
}

void TWelcomeDlog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  lostFocusToOwner_ = false;
  ScheduleActivation();
}

void TWelcomeDlog::FocusWindowChanged(QWindow* focus) {
  // Switching back to the dialog from the main window while it is shown counts as activating
  // it again; its own message boxes coming and going do not.
  QWindow* own = windowHandle();
  QWindow* owner = parentWidget() != nullptr ? parentWidget()->window()->windowHandle() : nullptr;
  if (isVisible() && own != nullptr) {
    if (lastFocus_ == own && focus == owner) lostFocusToOwner_ = true;
    if (focus == own && lostFocusToOwner_) {
      lostFocusToOwner_ = false;
      ScheduleActivation();
    }
  }
  lastFocus_ = focus;
}

void TWelcomeDlog::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Dismiss();
}

void TWelcomeDlog::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) {
    event->accept();
    Dismiss();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TWelcomeDlog::closeEvent(QCloseEvent* event) {
  // The close box only hides the dialog, but a program without its tables cannot go on.
  QDialog::closeEvent(event);
  if (loadFailed_) Dismiss();
}

}  // namespace corvant
