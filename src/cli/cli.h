#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program_dir.h"

namespace corvant {
struct AppState;
class Ui;
struct PrintDialogSettings;
}  // namespace corvant

namespace corvant::cli {

// Exit statuses of corvant-cli.
inline constexpr int kExitDone = 0;
inline constexpr int kExitMessage = 1;  // a message of error or warning kind was shown
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTooSmall = 3;

// What every line corvant-cli writes to standard error starts with.
inline constexpr const char* kErrorPrefix = "corvant-cli: ";

// Writes "corvant-cli: TEXT" as one line on standard error.
void PrintError(const std::string& text);

// A command line the command cannot run: told in one line with the hint to the command's help,
// exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The command line of one command, as the parser read it.
struct CommandContext {
  std::string programDir;  // --dir, the executable's directory or the user's data folder
  ProgramDirSource programDirSource = ProgramDirSource::Given;
  std::map<std::string, std::string> values;  // options given ("" for a switch), by long name
  std::vector<std::string> args;              // the command's arguments that are no option

  bool Has(const std::string& option) const { return values.count(option) != 0; }
  std::string Value(const std::string& option) const;
  // The option's value as a whole number of at least min, or nothing when the option is not
  // given; throws UsageError for any other value.
  std::optional<int> IntValue(const std::string& option, int min) const;
};

// One option of a command: a switch when valueName is empty.
struct OptionDef {
  const char* name;  // long name, given as --name
  const char* valueName;
  const char* description;
  bool required = false;  // the command does not run without it
};

struct Command {
  const char* name;
  const char* description;  // one line, shown in the help
  std::vector<OptionDef> options;
  const char* arguments;      // what follows the options in the usage line ("" for nothing)
  const char* argumentsHelp;  // what they are ("" for nothing)
  int (*run)(const CommandContext&);
};

// The one list of corvant-cli's commands.
const std::vector<Command>& Commands();

int CheckTablesCommand(const CommandContext& ctx);
int SortCommand(const CommandContext& ctx);
int VerifyCommand(const CommandContext& ctx);
int LabelsCommand(const CommandContext& ctx);
int ReprintCommand(const CommandContext& ctx);

// A printout command: the data loaded, --output FILE.pdf as the printer and --pages as the
// print dialog's range, the menu command run in the command frame.
int PrintToPdf(const CommandContext& ctx, const char* name, void (*command)(AppState&, Ui&));
// --pages A-B (or A) as the print dialog's range; all pages without the option.
PrintDialogSettings PagesOption(const CommandContext& ctx);
int ImportUpdateCommand(const CommandContext& ctx);
int ExportUpdateCommand(const CommandContext& ctx);
int PostalListCommand(const CommandContext& ctx);
int RatesCommand(const CommandContext& ctx);
int SettingsCommand(const CommandContext& ctx);

// Runs corvant-cli on its command line (argv[0] is the program); returns the exit status.
int Main(int argc, char** argv);

}  // namespace corvant::cli
