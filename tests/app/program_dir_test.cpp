// Where the program directory is, and what the first start in the user's folder puts there.
#include "app/program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

// The names of the regular files in a folder, sorted.
std::vector<std::string> FilesIn(const fs::path& dir) {
  // A set sorts the names and drops repeats. Subfolders are skipped, so a folder holding only
  // tables/ gives an empty list.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  }
  return {names.begin(), names.end()};
}

TEST(ChooseProgramDirTest, DirGivenThenAWritableTablesBesideTheExecutableThenTheUsersFolder) {
  struct Case {
    const char* name;
    bool given;
    // The writability check is passed in, so no real permission is needed to test the choice.
    std::set<std::string> writable;  // the folders the check says may be written
    ProgramDirSource source;
    const char* dir;
  };
  const Case cases[] = {
      {"--dir wins over tables beside the executable",
       true,
       {"/b/tables"},
       ProgramDirSource::Given,
       "/given"},
      {"--dir wins also when nothing is writable", true, {}, ProgramDirSource::Given, "/given"},
      {"a built tree", false, {"/b/tables"}, ProgramDirSource::BesideExecutable, "/b"},
      {"installed: no tables beside /usr/bin",
       false,
       {"/b"},
       ProgramDirSource::UserFolder,
       "/home/u/.local/share/corvant"},
      {"a portable folder on read-only media",
       false,
       {},
       ProgramDirSource::UserFolder,
       "/home/u/.local/share/corvant"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramDirPlaces places;
    places.executableDir = "/b";
    if (c.given) places.given = "/given";
    places.userDir = "/home/u/.local/share/corvant";
    places.installedTables = "/share/corvant/tables";
    std::vector<fs::path> asked;
    // Records every folder the choice asks about, so the test can show which folders are looked
    // at.
    const ProgramDir chosen = ChooseProgramDir(places, [&](const fs::path& dir) {
      asked.push_back(dir);
      return c.writable.count(dir.string()) != 0;
    });
    EXPECT_EQ(chosen.source, c.source);
    // The user folder is chosen even when it is not writable, since the check is never asked about
    // it.
    EXPECT_EQ(chosen.dir, fs::path(c.dir));
    // Only tables/ beside the executable is looked at, and not at all with --dir.
    EXPECT_EQ(asked, c.given ? std::vector<fs::path>{} : std::vector<fs::path>{"/b/tables"});
  }
}

// An installed program: bin/ with no tables beside it, share/corvant/tables/, a home folder.
struct Installed {
  // Holds usr/bin, usr/share/corvant/tables and the home folder of the installed layout.
  TempDir root;
  ProgramDirPlaces places;
  fs::path userTables;

  Installed() {
    fs::create_directories(root.File("usr/bin"));
    // Copies into usr/share/corvant; InstalledDataDir must derive tables/ there from usr/bin, as
    // checked in the first test.
    CopyShippedTables(CORVANT_SOURCE_DIR, root.File("usr/share/corvant"));
    places.executableDir = root.File("usr/bin");
    places.userDir = root.File("home/.local/share/corvant");
    places.installedTables = InstalledDataDir(places.executableDir, "tables");
    userTables = places.userDir / "tables";
  }
  ProgramDir SetUp() const { return SetUpProgramDir(places); }
};

TEST(SetUpProgramDirTest, FirstStartCopiesEveryInstalledFileAndLaterStartsOnlyTheMissingOnes) {
  Installed in;
  EXPECT_EQ(in.places.installedTables, fs::path(in.root.File("usr/share/corvant/tables")));
  const ProgramDir first = in.SetUp();
  EXPECT_EQ(first.source, ProgramDirSource::UserFolder);
  EXPECT_EQ(first.dir, in.places.userDir);
  const std::vector<std::string> shipped = FilesIn(in.places.installedTables);
  // More than twenty files rule out a copy that found nothing to copy.
  ASSERT_GT(shipped.size(), 20u);
  EXPECT_EQ(FilesIn(in.userTables), shipped);
  for (const std::string& name : shipped) {
    EXPECT_EQ(ReadWholeFile(in.userTables / name), ReadWholeFile(in.places.installedTables / name))
        << name;
  }
  // Nothing but tables/ in the user's folder, nothing new beside the executable.
  EXPECT_EQ(FilesIn(in.places.userDir), std::vector<std::string>{});
  // Setting up leaves the executable's folder empty.
  EXPECT_TRUE(fs::is_empty(in.places.executableDir));

  // The user changed one table and lost another: the change stays, the lost one comes back.
  WriteFileAtomic(in.userTables / "prefs.dat", "\r\nt\r\nt\r\nf\r\nf\r\nt\r\n0\r\n");
  fs::remove(in.userTables / "fonts.dat");
  EXPECT_EQ(in.SetUp().source, ProgramDirSource::UserFolder);
  EXPECT_EQ(ReadWholeFile(in.userTables / "prefs.dat"), "\r\nt\r\nt\r\nf\r\nf\r\nt\r\n0\r\n");
  EXPECT_EQ(ReadWholeFile(in.userTables / "fonts.dat"),
            ReadWholeFile(in.places.installedTables / "fonts.dat"));
  EXPECT_EQ(FilesIn(in.userTables), shipped);  // no temporary file left
}

TEST(SetUpProgramDirTest, WithoutInstalledTablesTheUsersOwnAreUsedOrItSaysWhatIsMissing) {
  Installed in;
  fs::remove_all(in.places.installedTables);
  try {
    in.SetUp();
    FAIL() << "no tables anywhere";
  } catch (const ProgramDirError& e) {
    // False because the failure does not come from --dir, unlike the --dir cases in
    // FoldersThatCannotBeUsedAreNamed.
    EXPECT_FALSE(e.CommandLine());
    EXPECT_EQ(std::string(e.what()),
              "the installed tables are missing: " + in.places.installedTables.string() +
                  " does not exist; install Corvant again, or name a "
                  "program directory with --dir");
  }
  EXPECT_FALSE(fs::exists(in.places.userDir)) << "nothing is created for nothing";

  // Tables the user has already: the program works on them.
  fs::create_directories(in.userTables);
  CopyShippedTables(CORVANT_SOURCE_DIR, in.places.userDir);
  // With no installed tables, the tables already in the user's folder are accepted.
  EXPECT_EQ(in.SetUp().dir, in.places.userDir);
}

TEST(SetUpProgramDirTest, AReadOnlyPortableFolderGivesItsTablesToTheUsersFolder) {
  Installed in;
  fs::remove_all(in.root.File("usr/share"));
  // The returned folder is the tables/ made beside the executable, used here as a portable copy.
  const std::string portable = CopyShippedTables(CORVANT_SOURCE_DIR, in.root.File("usr/bin"));
  // Root writes anywhere; the rule is asked with a check that says no.
  const ProgramDir chosen = SetUpProgramDir(in.places, [](const fs::path&) { return false; });
  EXPECT_EQ(chosen.source, ProgramDirSource::UserFolder);
  EXPECT_EQ(FilesIn(in.userTables), FilesIn(portable));
  // Writable, the same folder is the program directory itself and nothing is copied.
  fs::remove_all(in.places.userDir);
  // The default check tests real writability, and the temporary folder may be written.
  const ProgramDir beside = SetUpProgramDir(in.places);
  EXPECT_EQ(beside.source, ProgramDirSource::BesideExecutable);
  EXPECT_EQ(beside.dir, in.places.executableDir);
  EXPECT_FALSE(fs::exists(in.places.userDir));
}

TEST(SetUpProgramDirTest, FoldersThatCannotBeUsedAreNamed) {
  Installed in;
  struct Case {
    const char* name;
    std::function<void(ProgramDirPlaces&)> arrange;
    std::string message;
    bool commandLine;
  };
  const std::string home = in.root.File("home");
  // Only the --dir cases are marked as coming from the command line.
  const std::vector<Case> cases = {
      {"--dir names no folder", [&](ProgramDirPlaces& p) { p.given = in.root.File("missing"); },
       "the program directory given with --dir does not exist: " + in.root.File("missing"), true},
      {"--dir names a file", [&](ProgramDirPlaces& p) { p.given = in.root.Write("list.txt", "x"); },
       "the program directory given with --dir does not exist: " + in.root.File("list.txt"), true},
      {"a file where the user's folder would be",
       [&](ProgramDirPlaces& p) {
         fs::create_directories(home);
         // A regular file at home/.local blocks creating the user's folder. The system reason
         // follows the colon, so only the prefix is compared below.
         in.root.Write("home/.local", "");
         p.userDir = home + "/.local/share/corvant";
       },
       "cannot create the program directory " + home + "/.local/share/corvant/tables: ", false},
      {"no user's folder known", [](ProgramDirPlaces& p) { p.userDir.clear(); },
       "no folder for the user's data is known (HOME is not set); name a program directory with "
       "--dir",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramDirPlaces places = in.places;
    c.arrange(places);
    try {
      SetUpProgramDir(places);
      ADD_FAILURE() << "accepted";
    } catch (const ProgramDirError& e) {
      // Compares only the start, since the system's own reason text can vary.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
      EXPECT_EQ(e.CommandLine(), c.commandLine);
    }
  }
  // A given folder is used as it is, tables/ or not (the start-up check tells about it).
  TempDir empty;
  ProgramDirPlaces places = in.places;
  places.given = empty.Path();
  // A given folder is used as it is: nothing is created or copied in it.
  EXPECT_EQ(SetUpProgramDir(places).dir, fs::path(empty.Path()));
  EXPECT_TRUE(fs::is_empty(empty.Path()));
}

TEST(CopyMissingFilesTest, CopiesOnlyRegularFilesThatAreMissing) {
  TempDir from, to;
  from.Write("a.dat", "new a");
  from.Write("b.dat", "new b");
  fs::create_directories(from.File("sub"));
  from.Write("sub/c.dat", "c");
  to.Write("a.dat", "the user's a");
  // Returns the names it copied: a.dat already exists and sub is a folder, so only b.dat is
  // copied.
  EXPECT_EQ(CopyMissingFiles(from.Path(), to.Path()), std::vector<std::string>{"b.dat"});
  EXPECT_EQ(ReadWholeFile(to.File("a.dat")), "the user's a");
  EXPECT_EQ(ReadWholeFile(to.File("b.dat")), "new b");
  EXPECT_FALSE(fs::exists(to.File("sub")));
  // Nothing is missing any more, so the second call copies nothing.
  EXPECT_EQ(CopyMissingFiles(from.Path(), to.Path()), std::vector<std::string>{});
  // A source folder that does not exist throws FileError instead of copying nothing.
  EXPECT_THROW(CopyMissingFiles(from.File("none"), to.Path()), FileError);
}

TEST(DataDirTest, BesideTheExecutableElseInstalled) {
  TempDir root;
  fs::create_directories(root.File("usr/bin"));
  const fs::path bin = root.File("usr/bin");
  EXPECT_EQ(InstalledDataDir(bin, "help"), fs::path(root.File("usr/share/corvant/help")));
  // With no help/ beside bin, the installed path is returned even though that folder does not
  // exist either.
  EXPECT_EQ(FindDataDir(bin, "help"), fs::path(root.File("usr/share/corvant/help")));
  fs::create_directories(root.File("usr/bin/help"));
  EXPECT_EQ(FindDataDir(bin, "help"), bin / "help");
  // A file named help is no folder of pages.
  TempDir other;
  other.Write("help", "");
  // A file named help is not a folder, so the installed path is chosen.
  EXPECT_EQ(FindDataDir(other.Path(), "help"), InstalledDataDir(other.Path(), "help"));
}

}  // namespace
}  // namespace corvant
