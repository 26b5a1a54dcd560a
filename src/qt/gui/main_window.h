#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "qt/gui/progress_controls.h"

class QAction;

namespace corvant {

// One item of the main window's menu as the program names it.
struct MenuItemDef {
  const char* name;      // the item's component name, its objectName
  const char* caption;   // "&" marks the access letter; "-" is a separator
  const char* shortcut;  // "" for none
};

// The program's only permanent window: its menu is the whole user interface, and its client
// area shows the progress picture while a run is under way. Menu items do nothing until a
// command is attached to them (AttachCommand), and stay disabled until then.
class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainWindow(QWidget* parent = nullptr);
  ~TMainWindow() override;

  // A menu item by its component name ("SortOneFile"), or nullptr.
  QAction* Item(const QString& name) const;
  // Makes the item run handler when chosen, and enables it.
  void AttachCommand(const QString& name, std::function<void()> handler);
  // Disables the whole menu (and the keys that reach it) while a command runs; enabling again
  // restores each item as it was.
  void SetCommandsEnabled(bool enabled);
  ProgressControls& Progress() { return *progress_; }
  // Called when the window is asked to close; returns whether it may.
  void SetCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }
  // Called with the local file dropped on the window (one file at a time, while the menu is
  // enabled).
  void SetDropHandler(std::function<void(const QString&)> handler) {
    dropHandler_ = std::move(handler);
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenu();

  std::unique_ptr<ProgressControls> progress_;
  QHash<QAction*, bool> enabledBeforeCommand_;
  bool commandsDisabled_ = false;
  std::function<bool()> closeHandler_;
  std::function<void(const QString&)> dropHandler_;
};

}  // namespace corvant
