/*
 * Builds the program's main window: a button-face client area holding the progress controls, a
 * menu bar built from a static table, and a hidden F1 action. Every action starts disabled.
 * AttachCommand connects a handler by object name and enables that action. SetCommandsEnabled
 * turns everything off while a command runs, saves each action's state in enabledBeforeCommand_,
 * and restores those states when commands are enabled again. A drop passes a single local file to
 * the drop handler only while commands are enabled, and closing asks the close handler first.
 */
#include "qt/gui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

namespace corvant {

namespace {

// One top-level menu: its object name, caption and items in order; an empty item list means
// BuildMenu adds the items itself.
struct MenuDef {
  const char* name;
  const char* caption;
  std::vector<MenuItemDef> items;
};

// The three tables run in parallel: index k gives both the edit and the print item for the same
// list. All three must keep the same order and ten entries, the count BuildMenu loops over.
const char* const kListCaptions[] = {
    "3-Digit Sacks",  "SCF Sacks",       "Scheme Sacks",     "ADC Sacks",     "AADC Sacks",
    "DBMC Locations", "State Locations", "State Exceptions", "BMC/ASF Entry", "Non BMC/ASF Entry"};
const char* const kEditNames[] = {
    "EditTDigitSacks", "EditSCFSacks",        "EditSchemeSacks",    "EditADCSacks",
    "EditAADCSacks",   "EditDBMCEntryPoints", "EditStateLocations", "EditStateExceptions",
    "EditBMCASFEntry", "EditNonBMCASFEntry"};
const char* const kPrintNames[] = {"Pnt3DigitSacks",    "PntSCFSacks",        "PntSchemeSacks",
                                   "PntADCSacks",       "PntAADCSacks",       "PntDBMCEntryPoints",
                                   "PntStateLocations", "PntStateExceptions", "PntBMCASFEntry",
                                   "PntNonBMCASFEntry"};

// A function-local static built on the first call and kept for the program's life.
const std::vector<MenuDef>& Menus() {
  static const std::vector<MenuDef> menus = {
      {"FileMenu",
       "&File",
       {{"PageSetup", "Page Setup", ""},
        {"PntLabels", "Print Tray and Sack Labels", "Ctrl+P"},
        {"Reprint", "Reprint Last Sort Report", ""},
        {"", "-", ""},
        {"Exit", "E&xit", "Ctrl+E"}}},
      {"SortMenu",
       "&Sort",
       {{"SortOneFile", "Sort One List", "Ctrl+S"},
        {"SortSeveralLists", "Sort Several Lists", ""},
        {"", "-", ""},
        {"VerifyWOSorting", "Verify W/O Sorting", "Ctrl+V"},
        {"VerifySeveralLists", "Verify Several Lists", ""}}},
      {"SettingsMenu",
       "Se&ttings",
       {{"MailType1", "Mail Type", ""},
        {"MailerInformation", "Mailer Location", ""},
        {"Preferences", "Preferences", ""},
        {"SetLabelFonts1", "Set Label Fonts", ""}}},
      {"RatesMenu",
       "&Rates",
       {{"RegularRates", "Regular Rates", ""},
        {"NonprofitRates", "Nonprofit Rates", ""},
        {"", "-", ""},
        {"PrintRateCharts", "Print Rate Charts", ""}}},
      // The postal lists menu is built by hand below: it holds two submenus.
      {"PostalListsMenu", "Postal &Lists", {}},
      {"HelpMenu",
       "&Help",
       {{"Contents1", "&Contents", ""},
        {"TopicSearch1", "&Topic Search", ""},
        {"", "-", ""},
        {"About1", "&About", ""}}},
  };
  return menus;
}

}  // namespace

TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent) {
  setAcceptDrops(true);
  setObjectName(QStringLiteral("TMainWindow"));
  setWindowTitle(QStringLiteral("Corvant"));
  QFont font = this->font();
  font.setPixelSize(13);
  setFont(font);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  // The pictures are drawn on the button-face colour; the client area wears the same.
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(kButtonFace.r, kButtonFace.g, kButtonFace.b));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  setCentralWidget(client);
  // The window owns the progress controls through progress_, but they live inside the client
  // widget.
  progress_ = std::make_unique<ProgressControls>(client);
  BuildMenu();
  // F1 has no menu item; it lives on the window.
  auto* helpKey = new QAction(this);
  helpKey->setObjectName(QStringLiteral("HelpKey"));
  helpKey->setShortcut(QKeySequence(Qt::Key_F1));
  // Starts disabled like the menu items; AttachCommand finds it by name through its findChild
  // fallback.
  helpKey->setEnabled(false);
  addAction(helpKey);
  resize(445, 300);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the window by moving it by the offset between the centres: on a 1920x1040 area
    // (centre 959,519) a 445x300 window (centre 222,149) lands with its top-left at 737,370.
    move(screen->availableGeometry().center() - rect().center());
  }
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::BuildMenu() {
  auto addItem = [this](QMenu* menu, const MenuItemDef& def) {
    // A "-" caption makes a separator and no action, so separator rows need no name.
    if (QLatin1String(def.caption) == QLatin1String("-")) {
      menu->addSeparator();
      return;
    }
    QAction* action = menu->addAction(QString::fromLatin1(def.caption));
    action->setObjectName(QLatin1String(def.name));
    // An empty shortcut string leaves the item without a key.
    if (*def.shortcut != '\0') action->setShortcut(QKeySequence(QLatin1String(def.shortcut)));
    // Every item starts disabled; only AttachCommand enables it.
    action->setEnabled(false);
  };
  for (const MenuDef& def : Menus()) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(def.caption));
    menu->setObjectName(QLatin1String(def.name));
    for (const MenuItemDef& item : def.items) addItem(menu, item);
    // The postal lists menu has no table items. Its two submenus of ten items each and the update
    // item are added here.
    if (QLatin1String(def.name) == QLatin1String("PostalListsMenu")) {
      QMenu* edit = menu->addMenu(QStringLiteral("Edit Postal Lists"));
      edit->setObjectName(QStringLiteral("EditPostalLists"));
      QMenu* print = menu->addMenu(QStringLiteral("Print Postal Lists"));
      print->setObjectName(QStringLiteral("PrintPostalLists"));
      for (int k = 0; k < 10; ++k) {
        // Each edit item and its print item share a caption and differ only in object name, so
        // items must be looked up by name, not by caption.
        addItem(edit, {kEditNames[k], kListCaptions[k], ""});
        addItem(print, {kPrintNames[k], kListCaptions[k], ""});
      }
      addItem(menu, {"ImportUpdateFile", "Auto-Update Postal Lists", ""});
    }
  }
}

// Searches the menu bar's whole object tree, so submenu items such as "EditSCFSacks" are found
// too. An empty name returns nullptr instead of matching any action.
QAction* TMainWindow::Item(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  return menuBar()->findChild<QAction*>(name);
}

void TMainWindow::AttachCommand(const QString& name, std::function<void()> handler) {
  QAction* action = Item(name);
  // Falls back to actions anywhere under the window, such as the F1 action, which is not in the
  // menu bar.
  if (action == nullptr) action = findChild<QAction*>(name);
  Q_ASSERT(action != nullptr);
  if (action == nullptr) return;
  // One command per item: a later one (a test's stand-in) takes the place of the first.
  disconnect(action, &QAction::triggered, nullptr, nullptr);
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  // While commands are off, the action stays disabled but is remembered as enabled, so
  // SetCommandsEnabled(true) turns it on with the rest.
  if (commandsDisabled_) {
    enabledBeforeCommand_[action] = true;
  } else {
    action->setEnabled(true);
  }
}

void TMainWindow::SetCommandsEnabled(bool enabled) {
  if (!enabled) {
    // A repeated disable is ignored, so it cannot overwrite the saved states with all-disabled
    // ones.
    if (commandsDisabled_) return;
    commandsDisabled_ = true;
    enabledBeforeCommand_.clear();
    // findChildren covers the F1 action as well as the menu actions, so shortcuts stop working
    // too.
    for (QAction* action : findChildren<QAction*>()) {
      enabledBeforeCommand_.insert(action, action->isEnabled());
      action->setEnabled(false);
    }
    // Disabling the bar also stops the menus from opening, which the actions' own states would
    // not.
    menuBar()->setEnabled(false);
    return;
  }
  if (!commandsDisabled_) return;
  commandsDisabled_ = false;
  // Each action goes back to the state it had, so items that were never attached stay disabled.
  for (auto it = enabledBeforeCommand_.cbegin(); it != enabledBeforeCommand_.cend(); ++it) {
    it.key()->setEnabled(it.value());
  }
  enabledBeforeCommand_.clear();
  menuBar()->setEnabled(true);
}

namespace {

// The one local file of a drag, or the empty text.
QString DroppedListFile(const QMimeData* data) {
  // A null payload, a drag without URLs or one with several files all give the empty text, which
  // both drag handlers treat as refusal.
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void TMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Leaving the event unaccepted refuses the drag. dropEvent repeats the checks because the state
  // can change while the drag is under way.
  if (dropHandler_ && !commandsDisabled_ && !DroppedListFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void TMainWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedListFile(event->mimeData());
  if (!dropHandler_ || commandsDisabled_ || file.isEmpty()) return;
  event->acceptProposedAction();
  // The handler runs directly inside the drop event, after the drop is accepted.
  dropHandler_(file);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  // With no handler the window always closes; a handler that returns false keeps it open.
  if (closeHandler_ && !closeHandler_()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace corvant
