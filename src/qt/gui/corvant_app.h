#pragma once

#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "qt/gui/qt_ui.h"

namespace corvant {

class TMainWindow;
class TWelcomeDlog;

// The desktop program: its state, its Ui, its one printer and its windows, created once and
// kept until the program ends.
class CorvantApp {
 public:
  explicit CorvantApp(std::string programDir);
  ~CorvantApp();
  CorvantApp(const CorvantApp&) = delete;
  CorvantApp& operator=(const CorvantApp&) = delete;

  // Shows the main window and the welcome dialog over it.
  void Start();

  AppState& State() { return state_; }
  QtUi& Ui() { return ui_; }
  // The program's one printer: Page Setup sets it up, every print job prints on it.
  QPrinter& Printer() { return printer_; }
  TMainWindow& MainWindow() { return *main_; }
  TWelcomeDlog& Welcome() { return *welcome_; }

  // Makes a menu item run command inside the command guard, and enables it (tests attach
  // stand-ins this way; the program's own commands come from MenuCommands()).
  void AttachCommand(const char* item, std::function<void()> command);

  // Ends the program: closes the help viewer and leaves the event loop with code. Tests replace
  // the last step to see that the program asked to end.
  void EndProgram(int code = 0);
  void SetQuitHandler(std::function<void(int)> quit) { quit_ = std::move(quit); }
  // A list file dropped on the main window: Sort One List on it, without the file dialog.
  void SortDroppedList(const std::string& file);
  // A list file named on the command line: sorted like a dropped one as soon as the splash has
  // gone with the tables loaded.
  void SortAtStart(std::string file) { listAtStart_ = std::move(file); }

 private:
  void AttachCommands();
  // SortDroppedList(file) as soon as the event loop is back.
  void SortSoon(std::string file);
  // The welcome dialog in its About role.
  void ShowAboutBox();

  AppState state_;
  QtUi ui_;
  QPrinter printer_;
  std::unique_ptr<TMainWindow> main_;
  std::unique_ptr<TWelcomeDlog> welcome_;
  std::function<void(int)> quit_;
  std::string listAtStart_;
  bool sortPending_ = false;  // a list waits in SortSoon
  bool ending_ = false;
};

}  // namespace corvant
