// corvant-cli: the program's commands without windows, for batch use and end-to-end tests.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "qt/core/command_line.h"
#include "qt/core/program_places.h"

namespace corvant::cli {

// Built once, on the first call; this order is the order of the global help and of the name lookup
// in Main.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"check-tables",
       "checks the data directory and prints one line per problem on standard output",
       {},
       "",
       "",
       CheckTablesCommand},
      {"sort",
       "presorts mailing lists and writes the sort result and the sort key files",
       {
           {"yes", "", "sort a mailing too small for presort rates all the same"},
           {"zip", "N", "the field of the zip code (fields count from 0; -1 for none)"},
           {"city", "N", "the field of the city"},
           {"state", "N", "the field of the state"},
           {"city-state", "N", "the field of the city and state together"},
           {"quiet", "", "no summary on standard output"},
           {"report", "FILE.pdf", "print the report to this PDF"},
           {"pages", "A-B", "with --report: only pages A to B, or only page A"},
       },
       "LIST...",
       "the mailing lists, loaded in turn as lists 1, 2, ... (at most 50)",
       SortCommand},
      {"verify",
       "reads mailing lists and checks their zips without sorting them",
       {
           {"zip", "N", "the field of the zip code (fields count from 0; -1 for none)"},
           {"city", "N", "the field of the city"},
           {"state", "N", "the field of the state"},
           {"city-state", "N", "the field of the city and state together"},
           {"report", "FILE.pdf", "print the report to this PDF"},
           {"pages", "A-B", "with --report: only pages A to B, or only page A"},
       },
       "LIST...",
       "the mailing lists, loaded in turn as lists 1, 2, ... (at most 50)",
       VerifyCommand},
      {"labels",
       "prints the tray and sack labels of the last sort to a PDF",
       {
           {"output", "FILE.pdf", "the PDF to write", true},
           {"pages", "A-B", "only pages A to B, or only page A (pages count from 1)"},
       },
       "",
       "",
       LabelsCommand},
      {"reprint",
       "prints the sort report of the last sort to a PDF",
       {
           {"output", "FILE.pdf", "the PDF to write", true},
           {"pages", "A-B", "only pages A to B, or only page A (pages count from 1)"},
       },
       "",
       "",
       ReprintCommand},
      {"import-update",
       "imports a postal list update file (by default CVUpdate.txt of the program directory)",
       {},
       "[FILE]",
       "the update file",
       ImportUpdateCommand},
      {"export-update",
       "writes every postal list to an update file that import-update takes unchanged",
       {},
       "FILE",
       "the update file to write",
       ExportUpdateCommand},
      {"postal-list",
       "prints one postal list to a PDF",
       {
           {"output", "FILE.pdf", "the PDF to write", true},
           {"pages", "A-B", "only pages A to B, or only page A (pages count from 1)"},
       },
       "NAME",
       "3-digit, scf, scheme, adc, aadc, dbmc, state, state-exceptions, bmc-entry or "
       "non-bmc-entry",
       PostalListCommand},
      {"rates",
       "prints the rate chart page to a PDF",
       {{"output", "FILE.pdf", "the PDF to write", true}},
       "",
       "",
       RatesCommand},
      {"settings",
       "prints every setting a sort will use, with its meaning in words",
       {},
       "",
       "",
       SettingsCommand},
  };
  return commands;
}

void PrintError(const std::string& text) {
  std::fprintf(stderr, "%s%s\n", kErrorPrefix, text.c_str());
}

// Gives "" both for a switch and for an option not given; Has tells the two apart.
std::string CommandContext::Value(const std::string& option) const {
  const auto it = values.find(option);
  return it == values.end() ? std::string() : it->second;
}

// For IntValue("zip", -1), "--zip 3" gives 3, "--zip x" throws because StrToInt fails, and "--zip
// -2" throws for being below min.
std::optional<int> CommandContext::IntValue(const std::string& option, int min) const {
  if (!Has(option)) return std::nullopt;
  const std::string text = Value(option);
  int n = 0;
  try {
    n = StrToInt(text);
  } catch (const ConversionError&) {
    throw UsageError("--" + option + " takes a whole number, not \"" + text + "\"");
  }
  if (n < min) throw UsageError("--" + option + " takes a number of " + IntToStr(min) + " or more");
  return n;
}

namespace {

constexpr const char* kProgram = "corvant-cli";
constexpr const char* kGlobalUsage = "corvant-cli [--dir DIR] COMMAND [OPTIONS] [ARGUMENTS]";

// Arguments go through Latin-1 both ways: every byte of a file name comes back as it was given.
QString ToQt(const std::string& text) { return QString::fromLatin1(text); }
std::string FromQt(const QString& text) { return text.toLatin1().toStdString(); }

// One line on standard error and the hint to the help that shows the right usage.
int UsageFailure(const Command* command, const std::string& why) {
  PrintError(why);
  // With no command the hint points to the global help, "Try 'corvant-cli --help'."
  const std::string help =
      command == nullptr ? std::string(kProgram) : std::string(kProgram) + " " + command->name;
  std::fprintf(stderr, "Try '%s --help'.\n", help.c_str());
  return kExitUsage;
}

// Rows of two columns, the second one aligned and its words wrapped before column 80.
std::string Table(const std::vector<std::pair<std::string, std::string>>& rows) {
  // Lines end by column 79, so nothing reaches column 80.
  constexpr std::size_t kLineWidth = 79;
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  // Two spaces, the widest first column, then two spaces: with "--dir DIR" (9 characters) as the
  // widest, the second column starts at 13.
  const std::size_t indent = 2 + width + 2;
  std::string out;
  for (const auto& [left, right] : rows) {
    // Each first cell is padded to the widest one plus two spaces, which lines up the second
    // column at indent.
    std::string line = "  " + left + std::string(width - left.size() + 2, ' ');
    std::size_t used = 0;  // characters of the second column on this line
    // Words are split on single spaces; at jumps past the space, and past the end after the last
    // word, which ends the loop.
    for (std::size_t at = 0; at < right.size();) {
      std::size_t end = right.find(' ', at);
      if (end == std::string::npos) end = right.size();
      const std::string word = right.substr(at, end - at);
      // A line breaks only when it already holds a word, so a word too long for the room still
      // goes on a line of its own; at indent 13 with 60 used, a 7-letter word needs 81 > 79 and
      // wraps.
      if (used > 0 && indent + used + 1 + word.size() > kLineWidth) {
        out += line + "\n";
        line = std::string(indent, ' ');
        used = 0;
      }
      if (used > 0) {
        line += ' ';
        ++used;
      }
      line += word;
      used += word.size();
      at = end + 1;
    }
    // The last line is always flushed, so an empty second column still gives one line with the
    // padded first cell.
    out += line + "\n";
  }
  return out;
}

constexpr const char* kHelpText = "shows this help";

// The directory shown is what ChooseProgramDir picks from the same places a command would use.
std::string GlobalHelp(const ProgramDir& programDir) {
  std::string out = std::string("Usage: ") + kGlobalUsage + "\n" +
                    "Corvant's presort without windows, for batch use.\n\nOptions:\n";
  out += Table({{"--dir DIR",
                 "the program directory: the data is read from DIR/tables/ and the results are "
                 "written in DIR (default: the directory of corvant-cli when it holds a writable "
                 "tables/, else the user's data folder, which the installed tables are copied "
                 "into)"},
                {"-h, --help", kHelpText},
                {"--version", "shows the version"}});
  out += "\nCommands:\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const Command& c : Commands()) rows.emplace_back(c.name, c.description);
  out += Table(rows);
  out += std::string("\nRun '") + kProgram + " COMMAND --help' for a command's options.\n";
  out += "\nExit status:\n";
  out += Table({{"0", "done (check-tables: no problem found)"},
                {"1",
                 "a message of error or warning kind was shown (check-tables: problems "
                 "were found)"},
                {"2", "a wrong command line"},
                {"3", "the mailing is too small for presort rates and --yes was not given"}});
  out += "\nProgram directory: " + ProgramDirText(programDir) + "\n";
  return out;
}

// Required options are written out in the usage line, and any optional one adds a single "
// [OPTIONS]".
std::string CommandHelp(const Command& command) {
  std::string usage = std::string(kProgram) + " [--dir DIR] " + command.name;
  bool optional = false;
  for (const OptionDef& o : command.options) {
    if (o.required) {
      usage += std::string(" --") + o.name + " " + o.valueName;
    } else {
      optional = true;
    }
  }
  if (optional) usage += " [OPTIONS]";
  if (*command.arguments != '\0') usage += std::string(" ") + command.arguments;
  std::string out = "Usage: " + usage + "\n";
  std::string description = command.description;
  // description[0] needs a nonempty description, which every entry of Commands has.
  description[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(description[0])));
  out += description + ".\n\nOptions:\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const OptionDef& o : command.options) {
    std::string left = std::string("--") + o.name;
    if (*o.valueName != '\0') left += std::string(" ") + o.valueName;
    rows.emplace_back(left, o.description);
  }
  rows.emplace_back("-h, --help", kHelpText);
  out += Table(rows);
  // The Arguments section appears only for commands with argumentsHelp, so sort lists LIST...
  // there but labels shows none.
  if (*command.argumentsHelp != '\0') {
    out += "\nArguments:\n" + Table({{command.arguments, command.argumentsHelp}});
  }
  return out;
}

// Used by both parsers, so -h and --help work before and after the command's name.
QCommandLineOption HelpOption() {
  return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                            QString::fromLatin1(kHelpText));
}

// Reads the command's own part of the command line (from its name on), sets up the program
// directory and runs the command.
int RunCommandLine(const Command& command, const QStringList& arguments,
                   const ProgramDirPlaces& places) {
  QCommandLineParser parser;
  // A single-dash word such as -output is read as --output, not as the letters o, u, t...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(HelpOption());
  for (const OptionDef& o : command.options) {
    // An empty valueName makes a switch; any other makes the option take a value.
    parser.addOption(QCommandLineOption(ToQt(o.name), ToQt(o.description), ToQt(o.valueName)));
  }
  // The parser takes the first argument for the program's name.
  if (!parser.parse(arguments)) return UsageFailure(&command, FromQt(ParserError(parser)));
  // Help is answered before the program directory is set up, so it works even when that setup
  // would fail.
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(CommandHelp(command).c_str(), stdout);
    return kExitDone;
  }
  CommandContext ctx;
  try {
    // Setup can throw ProgramDirError; one caused by the command line (CommandLine()) gets the
    // global help hint and status 2, any other status 1.
    const ProgramDir programDir = SetUpProgramDir(places);
    ctx.programDir = programDir.dir.string();
    ctx.programDirSource = programDir.source;
  } catch (const ProgramDirError& e) {
    if (e.CommandLine()) return UsageFailure(nullptr, e.what());
    PrintError(e.what());
    return kExitMessage;
  }
  // Required options are checked only after the directory is set up, so a directory error is
  // reported first.
  for (const OptionDef& o : command.options) {
    if (!parser.isSet(ToQt(o.name))) {
      if (o.required) {
        return UsageFailure(&command,
                            std::string("--") + o.name + " " + o.valueName + " is required");
      }
      continue;
    }
    // Switches are stored as "", so commands test them with Has rather than by their value.
    ctx.values[o.name] = *o.valueName == '\0' ? std::string() : FromQt(parser.value(ToQt(o.name)));
  }
  for (const QString& a : parser.positionalArguments()) ctx.args.push_back(FromQt(a));

  // The last guard: no exception ends the program without its message.
  try {
    // UsageError gets the command's help hint and status 2, FileError is shown with its path in
    // front, and any other std::exception ends with status 1.
    return command.run(ctx);
  } catch (const UsageError& e) {
    return UsageFailure(&command, e.what());
  } catch (const FileError& e) {
    PrintError(e.Path() + ": " + e.what());
  } catch (const std::exception& e) {
    PrintError(e.what());
  }
  return kExitMessage;
}

// Qt's own messages (the PDF printer's platform, fonts) name where they come from; they go out
// with the program's prefix and leave the exit status alone.
void QtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
  // Every kind of Qt message goes through here, and none of them changes the exit status.
  PrintError(text.toLocal8Bit().toStdString());
}

}  // namespace

int Main(int argc, char** argv) {
  // Installed first, so Qt's messages from the parsers onwards already carry the prefix.
  qInstallMessageHandler(QtMessage);
  QStringList arguments;
  // argv[0] is kept, because the parser takes the first argument for the program's name.
  for (int i = 0; i < argc; ++i) arguments.append(ToQt(argv[i]));

  // The options before the command's name are the program's own; the rest is the command's.
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Everything from the command's name on stays positional, so "corvant-cli sort --dir X" hands
  // --dir to sort's parser, which knows no such option.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("program directory"),
                               QStringLiteral("DIR"));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("version"));
  parser.addOption(dir);
  parser.addOption(HelpOption());
  parser.addOption(version);
  if (!parser.parse(arguments)) return UsageFailure(nullptr, FromQt(ParserError(parser)));
  // Worked out before --help, so the global help can show which program directory would be used.
  const ProgramDirPlaces places = StandardProgramDirPlaces(
      ExecutableDir(argv[0]),
      parser.isSet(dir) ? std::optional<std::string>(FromQt(parser.value(dir))) : std::nullopt);
  // --help is tested before --version, so with both given only the help is printed.
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(GlobalHelp(ChooseProgramDir(places, IsWritableDirectory)).c_str(), stdout);
    return kExitDone;
  }
  if (parser.isSet(version)) {
    // CORVANT_VERSION comes from the build; the line reads "corvant-cli VERSION".
    std::printf("%s %s\n", kProgram, CORVANT_VERSION);
    return kExitDone;
  }
  const QStringList rest = parser.positionalArguments();
  if (rest.isEmpty()) return UsageFailure(nullptr, "no command given");
  const std::string name = FromQt(rest.front());
  for (const Command& command : Commands()) {
    if (name != command.name) continue;
    // The name takes the program-name slot as "corvant-cli NAME", which the command's parser skips
    // and uses in its own error messages.
    QStringList own = rest;
    own.front() = ToQt(std::string(kProgram) + " " + command.name);
    return RunCommandLine(command, own, places);
  }
  return UsageFailure(nullptr, "unknown command '" + name + "'");
}

}  // namespace corvant::cli

// Every exit status comes from Main: 0 done, 1 message, 2 usage, 3 too small.
int main(int argc, char** argv) { return corvant::cli::Main(argc, argv); }
