/*
 * Decides which folder holds the program's working files and readies it. ChooseProgramDir applies
 * the rule, seeing the disk only through the writable callback. SetUpProgramDir runs that rule,
 * then checks a given folder, or creates the user's folder and seeds its tables/ through
 * CopyMissingFiles, raising ProgramDirError on failure. The remaining functions only describe the
 * choice or locate shipped data.
 */
#include "app/program_dir.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "common/file_io.h"
#include "tables/postal_tables.h"

#ifndef CORVANT_DATA_FROM_BIN
// Relative path from the executable's folder to the installed data; the build may define its own.
#define CORVANT_DATA_FROM_BIN "../share/corvant"
#endif

namespace corvant {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir, ec);
}

}  // namespace

bool IsWritableDirectory(const fs::path& dir) {
  // Search permission (X_OK) is needed along with write permission, or files inside could not be
  // reached.
  return IsDirectory(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

ProgramDir ChooseProgramDir(const ProgramDirPlaces& places,
                            const std::function<bool(const fs::path&)>& writable) {
  if (places.given) return {ProgramDirSource::Given, *places.given};
  // Only tables/ is tested here. The user's folder is the fallback even when it is empty, which
  // SetUpProgramDir then rejects.
  if (writable(places.executableDir / "tables")) {
    return {ProgramDirSource::BesideExecutable, places.executableDir};
  }
  return {ProgramDirSource::UserFolder, places.userDir};
}

std::vector<std::string> CopyMissingFiles(const fs::path& from, const fs::path& to) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  }
  // A source that cannot be opened yields no entries but sets ec, so it is reported rather than
  // copied as an empty folder.
  if (ec) throw FileError(from.string(), ec.message());
  std::sort(names.begin(), names.end());
  std::vector<std::string> copied;
  for (const std::string& name : names) {
    const fs::path target = to / name;
    // symlink_status counts even a dangling link as present, so nothing already at the target is
    // replaced.
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    if (WriteNewFileAtomic(target.string(), ReadWholeFile((from / name).string()))) {
      copied.push_back(name);
    }
  }
  return copied;
}

ProgramDir SetUpProgramDir(const ProgramDirPlaces& places,
                           const std::function<bool(const fs::path&)>& writable) {
  const ProgramDir chosen = ChooseProgramDir(places, writable);
  switch (chosen.source) {
    case ProgramDirSource::Given:
      if (!IsDirectory(chosen.dir)) {
        throw ProgramDirError(
            "the program directory given with --dir does not exist: " + chosen.dir.string(), true);
      }
      return chosen;
    case ProgramDirSource::BesideExecutable:
      return chosen;
    case ProgramDirSource::UserFolder:
      break;
  }
  if (chosen.dir.empty()) {
    throw ProgramDirError(
        "no folder for the user's data is known (HOME is not set); name a program directory "
        "with --dir",
        false);
  }
  const fs::path tables = chosen.dir / "tables";
  fs::path source = places.installedTables;
  if (!IsDirectory(source) && IsDirectory(places.executableDir / "tables")) {
    source = places.executableDir / "tables";  // a read-only portable folder
  }
  const bool haveSource = IsDirectory(source);
  // The start-up check looks for the 3-digit chart: without a source, the user's own must be there.
  std::error_code ec;
  // Without any source, the user's tables/ must already hold the 3-digit chart; an error from
  // exists counts as missing.
  if (!haveSource && !fs::exists(tables / PostalTableFile(PostalTable::ThreeDigitChart), ec)) {
    throw ProgramDirError("the installed tables are missing: " + places.installedTables.string() +
                              " does not exist; install Corvant again, or name a program "
                              "directory with --dir",
                          false);
  }
  fs::create_directories(tables, ec);
  // IsDirectory is checked as well; when that fails without an error code, the message says a file
  // occupies the path.
  if (ec || !IsDirectory(tables)) {
    throw ProgramDirError("cannot create the program directory " + tables.string() + ": " +
                              (ec ? ec.message() : std::string("a file stands in its way")),
                          false);
  }
  // This runs on each set-up but copies only absent files, so tables the user has changed are
  // kept.
  if (haveSource) {
    try {
      CopyMissingFiles(source, tables);
    } catch (const FileError& e) {
      throw ProgramDirError("cannot copy the installed tables into " + tables.string() + ": " +
                                e.Path() + ": " + e.what(),
                            false);
    }
  }
  return chosen;
}

std::string ProgramDirText(const ProgramDir& programDir) {
  const char* source = "";
  switch (programDir.source) {
    case ProgramDirSource::Given:
      source = "given with --dir";
      break;
    case ProgramDirSource::BesideExecutable:
      source = "the program's own folder";
      break;
    case ProgramDirSource::UserFolder:
      source = "the user's data folder";
      break;
  }
  return programDir.dir.string() + " (" + source + ")";
}

fs::path InstalledDataDir(const fs::path& executableDir, const std::string& name) {
  // For executableDir /usr/bin, name tables and the default path, the result is
  // /usr/share/corvant/tables.
  return (executableDir / CORVANT_DATA_FROM_BIN / name).lexically_normal();
}

fs::path FindDataDir(const fs::path& executableDir, const std::string& name) {
  const fs::path beside = executableDir / name;
  return IsDirectory(beside) ? beside : InstalledDataDir(executableDir, name);
}

}  // namespace corvant
