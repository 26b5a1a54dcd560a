#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvant {

// Where the program directory (CVPrint, CVSort<n>.txt, CVUpdate.txt, the lock and tables/) is,
// the same rule for the desktop program and corvant-cli:
//   1. the folder named with --dir (it must exist; its tables/ is used as it is);
//   2. else the executable's own folder when it holds a writable tables/ (a built tree, a
//      portable folder);
//   3. else the user's own data folder (an installed program): created when missing, and every
//      installed table file missing in its tables/ copied there, never over a file that is there.
enum class ProgramDirSource { Given, BesideExecutable, UserFolder };

// The places the rule looks at, worked out by the caller (the Qt side knows the user's folder).
struct ProgramDirPlaces {
  std::filesystem::path executableDir;
  std::optional<std::filesystem::path> given;  // --dir
  std::filesystem::path userDir;               // e.g. ~/.local/share/corvant; empty: none known
  std::filesystem::path installedTables;       // e.g. <executableDir>/../share/corvant/tables
};

struct ProgramDir {
  ProgramDirSource source;
  std::filesystem::path dir;
};

// A program directory that cannot be used; what() is the whole message for the user.
class ProgramDirError : public std::runtime_error {
 public:
  ProgramDirError(const std::string& what, bool commandLine)
      : std::runtime_error(what), commandLine_(commandLine) {}
  // The command line named it (--dir): a wrong command line rather than a broken install.
  bool CommandLine() const { return commandLine_; }

 private:
  bool commandLine_;
};

// Whether a directory exists and this process may create files in it.
bool IsWritableDirectory(const std::filesystem::path& dir);

// The rule alone, nothing looked at but through writable (given a folder, says whether it is a
// directory this process may write in).
ProgramDir ChooseProgramDir(const ProgramDirPlaces& places,
                            const std::function<bool(const std::filesystem::path&)>& writable);

// Copies every regular file of from that is missing in to (which must exist), each through a
// temporary file, never over anything already in to. Returns the names copied, in order.
// Throws FileError when a file cannot be read or written.
std::vector<std::string> CopyMissingFiles(const std::filesystem::path& from,
                                          const std::filesystem::path& to);

// The rule, then what it needs: a given folder must exist; the user's folder is created with
// its tables/ and given the missing installed tables. The tables are looked for in
// installedTables, else in a tables/ beside the executable that is not writable (a read-only
// portable folder). Throws ProgramDirError.
ProgramDir SetUpProgramDir(
    const ProgramDirPlaces& places,
    const std::function<bool(const std::filesystem::path&)>& writable = IsWritableDirectory);

// The program directory and where it came from, in words: "DIR (given with --dir)", ...
std::string ProgramDirText(const ProgramDir& programDir);

// The folder of data installed with the program: <executableDir>/../share/corvant/<name> for the
// usual bin/ and share/ (the build works out the path between the two), written
// plainly (no "bin/.." left in it).
std::filesystem::path InstalledDataDir(const std::filesystem::path& executableDir,
                                       const std::string& name);

// <executableDir>/<name> when that is a folder (a built tree, a portable folder), else the
// installed one.
std::filesystem::path FindDataDir(const std::filesystem::path& executableDir,
                                  const std::string& name);

}  // namespace corvant
