#include "qt/gui/corvant_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QTimer>

#include "app/command_frame.h"
#include "app/commands.h"
#include "app/load_tables.h"
#include "qt/gui/help_window.h"
#include "qt/gui/main_window.h"
#include "qt/gui/print_preview.h"
#include "qt/gui/welcome_dialog.h"

namespace corvant {

CorvantApp::CorvantApp(std::string programDir)
    : state_(std::move(programDir)),
      printer_(QPrinter::HighResolution),
      quit_([](int code) { QCoreApplication::exit(code); }) {
  QCoreApplication::setApplicationName(QStringLiteral("Corvant"));
  main_ = std::make_unique<TMainWindow>();
  welcome_ = std::make_unique<TWelcomeDlog>(
      main_.get(),
      [this] {
        // A run under way owns the tables; they are not swapped under it.
        if (state_.commandRunning) return !state_.tablesLoadFailed;
        return LoadTablesAndSettings(state_, ui_);
      },
      [this] { EndProgram(0); });
  welcome_->SetDismissedHandler([this] {
    if (listAtStart_.empty()) return;
    SortSoon(std::move(listAtStart_));
    listAtStart_.clear();
  });
  welcome_->SetProgramDir(QFile::decodeName(state_.programDir.c_str()));
  ui_.SetParentWidget(main_.get());
  ui_.SetProgressView(&main_->Progress());
  ui_.SetCommandsEnabledHandler([this](bool enabled) { main_->SetCommandsEnabled(enabled); });
  // The printouts are laid out on US Letter; without an installed printer (the print dialog
  // then offers a PDF file) Qt would pick its own default paper, often A4.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer_.setPageSize(QPageSize(QPageSize::Letter));
  }
  ui_.SetPrinter(&printer_);
  ui_.SetAboutHandler([this] { ShowAboutBox(); });
  ui_.SetEndProgramHandler([this] { EndProgram(0); });
  main_->SetCloseHandler([this] {
    // No way out in the middle of a run: its menu is disabled too.
    if (state_.commandRunning) return false;
    EndProgram(0);
    return true;
  });
  main_->SetDropHandler([this](const QString& file) { SortSoon(ToFileName(file)); });
  AttachCommands();
}

void CorvantApp::SortSoon(std::string file) {
  // Once the event loop is back: the event that brought the file (a drop, the splash going) has
  // ended first, so a program that dropped it is told at once that it was taken, not when the
  // whole run is over. One list waits at a time.
  if (sortPending_) return;
  sortPending_ = true;
  QTimer::singleShot(0, main_.get(), [this, file = std::move(file)] {
    sortPending_ = false;
    SortDroppedList(file);
  });
}

void CorvantApp::SortDroppedList(const std::string& file) {
  if (state_.commandRunning) return;
  // Sort One List with the file dialog answered by the dropped file.
  ui_.SetDroppedFile(file);
  RunMenuCommand(state_, ui_, {"SortOneFile", SortOneFileClick});
  ui_.ClearDroppedFile();
}

CorvantApp::~CorvantApp() {
  welcome_.reset();
  main_.reset();
}

void CorvantApp::Start() {
  main_->show();
  welcome_->show();
  welcome_->raise();
  welcome_->activateWindow();
}

void CorvantApp::AttachCommand(const char* item, std::function<void()> command) {
  main_->AttachCommand(QLatin1String(item),
                       [this, command = std::move(command)] { RunCommand(state_, ui_, command); });
}

void CorvantApp::AttachCommands() {
  for (const MenuCommand& command : MenuCommands()) {
    main_->AttachCommand(QLatin1String(command.item),
                         [this, &command] { RunMenuCommand(state_, ui_, command); });
  }
  AttachPreviewChoice(*main_);
}

void CorvantApp::ShowAboutBox() {
  welcome_->SetTag(TWelcomeDlog::kAboutMode);
  if (welcome_->isVisible()) {
    // Already on the screen (the splash): it becomes the About box and is activated again.
    welcome_->ScheduleActivation();
  } else {
    welcome_->show();
  }
  welcome_->raise();
  welcome_->activateWindow();
}

void CorvantApp::EndProgram(int code) {
  if (ending_) return;
  ending_ = true;
  CloseHelp();
  welcome_->hide();
  main_->hide();
  quit_(code);
}

}  // namespace corvant
