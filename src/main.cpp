// The desktop program: the command line, the program directory, the Qt application, the main
// window and the welcome dialog.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/program_dir.h"
#include "qt/core/command_line.h"
#include "qt/core/program_places.h"
#include "qt/gui/corvant_app.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// What the command line asks for.
struct CommandLine {
  bool ok = false;
  std::string error;  // when not ok
  bool help = false;
  bool version = false;
  std::optional<std::string> dir;
  std::string list;  // a mailing list to sort at start
};

std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }

// Qt's own options, which the application takes out of the command line: known here so that the
// command line can be read before the application exists (with or without a screen).
struct QtOption {
  const char* name;
  bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

CommandLine Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  // One dash or two, as Qt's own options are written.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QtOption& o : kQtOptions) {
    QCommandLineOption option(QLatin1String(o.name), QString(),
                              o.value ? QStringLiteral("VALUE") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("program directory"),
                               QStringLiteral("DIR"));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("help"));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("version"));
  parser.addOption(dir);
  parser.addOption(help);
  parser.addOption(version);
  CommandLine line;
  if (!parser.parse(arguments)) {
    line.error = Local(corvant::ParserError(parser));
    return line;
  }
  const QStringList lists = parser.positionalArguments();
  if (lists.size() > 1) {
    line.error = "unexpected argument '" + Local(lists[1]) + "'";
    return line;
  }
  if (!lists.isEmpty()) {
    std::error_code ec;
    line.list =
        std::filesystem::absolute(QFile::encodeName(lists.front()).toStdString(), ec).string();
  }
  line.ok = true;
  line.help = parser.isSet(help);
  line.version = parser.isSet(version);
  if (parser.isSet(dir)) line.dir = QFile::encodeName(parser.value(dir)).toStdString();
  return line;
}

int UsageFailure(const std::string& why) {
  std::fprintf(stderr, "corvant: %s\nTry 'corvant --help'.\n", why.c_str());
  return kExitUsage;
}

void PrintHelp(const corvant::ProgramDir& programDir) {
  std::printf(
      "Usage: corvant [--dir DIR] [LIST]\n"
      "Corvant presorts bulk Standard Mail letters and flats.\n"
      "\n"
      "Options:\n"
      "  --dir DIR   the program directory: the data is read from DIR/tables/ and the results\n"
      "              are written in DIR (default: the directory of corvant when it holds a\n"
      "              writable tables/, else the user's data folder, which the installed\n"
      "              tables are copied into)\n"
      "  -h, --help  shows this help\n"
      "  --version   shows the version\n"
      "\n"
      "Arguments:\n"
      "  LIST        a mailing list to sort (Sort One List) once the program has started\n"
      "\n"
      "Program directory: %s\n",
      corvant::ProgramDirText(programDir).c_str());
}

// A screen where a person may read a message box (not the offscreen or minimal platform of a
// test, not a session without a display).
bool OnAScreen() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return false;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before the application exists: a wrong one, help and the version
  // need no screen.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const CommandLine line = Parse(arguments);
  if (!line.ok) return UsageFailure(line.error);
  if (line.version) {
    std::printf("corvant %s\n", CORVANT_VERSION);
    return 0;
  }
  const corvant::ProgramDirPlaces places =
      corvant::StandardProgramDirPlaces(corvant::ExecutableDir(argv[0]), line.dir);
  if (line.help) {
    PrintHelp(corvant::ChooseProgramDir(places, corvant::IsWritableDirectory));
    return 0;
  }

  corvant::ProgramDir programDir;
  try {
    programDir = corvant::SetUpProgramDir(places);
  } catch (const corvant::ProgramDirError& e) {
    if (e.CommandLine()) return UsageFailure(e.what());
    std::fprintf(stderr, "corvant: %s\n", e.what());
    // Started from a menu nobody sees standard error: the message also comes in a box.
    if (OnAScreen()) {
      QApplication app(argc, argv);
      QMessageBox::critical(nullptr, QStringLiteral("Corvant"), QString::fromLocal8Bit(e.what()));
    }
    return kExitFailed;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvant"));
  QApplication::setApplicationVersion(QStringLiteral(CORVANT_VERSION));
  // The desktop entry's name, so that the desktop shows the window under the program's icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(CORVANT_APP_ID));
  QIcon icon;
  for (int size : {48, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/" CORVANT_APP_ID "-%1.png").arg(size));
  }
  QApplication::setWindowIcon(icon);
  // Closing the main window ends the program through its own path (help viewer closed first).
  QApplication::setQuitOnLastWindowClosed(false);
  corvant::CorvantApp corvant(programDir.dir.string());
  if (!line.list.empty()) corvant.SortAtStart(line.list);
  corvant.Start();
  return QApplication::exec();
}
