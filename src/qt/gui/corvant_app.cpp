#include "qt/gui/corvant_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSetupDialog>

#include "app/command_frame.h"
#include "app/load_tables.h"
#include "qt/gui/help_window.h"
#include "qt/gui/main_window.h"
#include "qt/gui/print_commands.h"
#include "qt/gui/welcome_dialog.h"

namespace corvant {

CorvantApp::CorvantApp(std::string programDir)
    : state_(std::move(programDir)),
      printer_(QPrinter::HighResolution),
      quit_([](int code) { QCoreApplication::exit(code); }) {
  QCoreApplication::setApplicationName(QStringLiteral("Corvant"));
  SetHelpDirectory(
      QDir(QFile::decodeName(state_.programDir.c_str())).filePath(QStringLiteral("help")));
  main_ = std::make_unique<TMainWindow>();
  welcome_ = std::make_unique<TWelcomeDlog>(
      main_.get(),
      [this] {
        // A run under way owns the tables; they are not swapped under it.
        if (state_.commandRunning) return !state_.tablesLoadFailed;
        return LoadTablesAndSettings(state_, ui_);
      },
      [this] { EndProgram(0); });
  ui_.SetParentWidget(main_.get());
  ui_.SetProgressView(&main_->Progress());
  ui_.SetCommandsEnabledHandler([this](bool enabled) { main_->SetCommandsEnabled(enabled); });
  main_->SetCloseHandler([this] {
    // No way out in the middle of a run: its menu is disabled too.
    if (state_.commandRunning) return false;
    EndProgram(0);
    return true;
  });
  AttachCommands();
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
  // Exit ends the program at once; it is not a run.
  main_->AttachCommand(QStringLiteral("Exit"), [this] { EndProgram(0); });
  AttachCommand("PageSetup", [this] { PageSetupClick(); });
  AttachCommand("Contents1", [] { ShowHelpTopic(1); });
  AttachCommand("TopicSearch1", [] { ShowHelpSearch(); });
  // About only shows the dialog; its activation loads the tables after the menu handler has
  // returned, and the menu is disabled during every run, so it never meets a run.
  main_->AttachCommand(QStringLiteral("About1"), [this] { About1Click(); });
  main_->AttachCommand(QStringLiteral("HelpKey"), [] { ShowHelpTopic(1); });
  AttachPrintCommands(*this);
}

void CorvantApp::PageSetupClick() {
  ui_.SetBusyCursor(false);
  QPageSetupDialog dialog(&printer_, main_.get());
  dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
  ui_.RunModal(dialog);
}

void CorvantApp::About1Click() {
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
