#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QWindow;

namespace corvant {

// The welcome dialog: the splash over the main window at start-up, and the About box. Each
// time it becomes active it has the tables and settings loaded again; when that failed,
// dismissing it ends the program.
class TWelcomeDlog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kStartUpMode = 0;
  static constexpr int kAboutMode = 1;

  // load: loads the tables and settings, returns false when the data directory is unusable.
  // endProgram: ends the program (exit code 0).
  TWelcomeDlog(QWidget* parent, std::function<bool()> load, std::function<void()> endProgram);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  bool TablesLoadFailed() const { return loadFailed_; }
  QTimer* Timer() const { return timer_; }

  // The activation steps: load, then show OK (About mode) or start the timer (start-up mode).
  void FormActivate();
  // Click, key and timer: stop the timer, hide, and end the program if the load failed.
  void Dismiss();
  // Runs the activation steps once the event loop is back (after the dialog is on the screen).
  void ScheduleActivation();

  // Called each time the dialog is dismissed with the tables loaded.
  void SetDismissedHandler(std::function<void()> dismissed) { dismissed_ = std::move(dismissed); }

  // The program directory in use, named in About mode.
  void SetProgramDir(const QString& dir);

  // The product's picture, drawn in code.
  static QPixmap ProductPicture();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FocusWindowChanged(QWindow* focus);

  std::function<bool()> load_;
  std::function<void()> endProgram_;
  std::function<void()> dismissed_;
  int tag_ = kStartUpMode;
  bool loadFailed_ = false;
  bool activationPending_ = false;
  bool lostFocusToOwner_ = false;
  QWindow* lastFocus_ = nullptr;
  QLabel* titleLabel_;
  QLabel* label2_;
  QLabel* dirLabel_;
  QString programDir_;
  QLabel* image1_;
  QPushButton* okBtn_;
  QTimer* timer_;
};

}  // namespace corvant
