/*
 * Tests the loading of the postal tables and settings from the data folder under the program
 * directory. A complete load fills every table from its own file. A missing three-digit chart or a
 * damaged list stops the load with one message and leaves memory unchanged. Other unreadable files
 * are named in a single message while the rest still load. Temporaries of ended runs are cleared,
 * and the data file names keep a fixed order. Each test works in a temporary program directory
 * filled from the source tree, and later loads within a test see what earlier ones left in the
 * fixture's state and ui.
 */
#include "app/load_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "tables/postal_tables.h"

namespace corvant {
namespace {

class LoadTablesTest : public testing::Test {
 protected:
  // The program directory is the temporary one; its tables/ is a copy of the shipped data.
  LoadTablesTest() : state(dir.Path()) {}
  // Puts a tables/ folder in the program directory; NoDataDirectoryAtAllLoadsNothing leaves it out
  // on purpose.
  void CopyTables() { CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path()); }
  std::string DataFile(const std::string& name) const { return dir.File("tables/" + name); }

  // Declared before state because members are built in declaration order and state's constructor
  // reads dir.Path().
  TempDir dir;
  AppState state;
  ScriptedUi ui;
};

TEST_F(LoadTablesTest, DataDirIsTheProgramDirectoryAndTables) {
  EXPECT_EQ(state.dataDir, dir.Path() + "/tables/");
  // A directory given with a trailing slash gets no doubled one.
  EXPECT_EQ(AppState("/opt/corvant/").dataDir, "/opt/corvant/tables/");
}

TEST_F(LoadTablesTest, LoadsEveryListOfTheShippedDirectory) {
  CopyTables();
  EXPECT_TRUE(LoadTablesAndSettings(state, ui));
  EXPECT_FALSE(state.tablesLoadFailed);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(state.tables.ThreeDigitChart().Count(), 1000);
  EXPECT_EQ(state.tables.StateExceptions()[1], "06390*NY");
  EXPECT_EQ(state.tables.NonBmcEntryList().Count(), 108);
  EXPECT_EQ(state.settings.mailType[7], "500");
  EXPECT_EQ(state.settings.mailer[1], "AUSTIN");
  EXPECT_EQ(state.settings.prefs.Count(), 7);
  EXPECT_EQ(state.settings.fonts[1], "Arial");
  EXPECT_EQ(state.settings.rates.Count(), 87);
  // Each of the 23 lists holds its own file.
  for (int t = 0; t < kPostalTableCount; ++t) {
    auto table = static_cast<PostalTable>(t);
    EXPECT_EQ(state.tables.Table(table), TextList::ReadFile(DataFile(PostalTableFile(table))))
        << PostalTableFile(table);
  }
  // The work tables start with their placeholder line only.
  EXPECT_EQ(state.pieces.zips.size(), 1u);
  EXPECT_EQ(state.sort.zipRows.size(), 1u);
  EXPECT_EQ(state.sort.outputs.size(), 1u);
}

TEST_F(LoadTablesTest, MissingThreeDigitChartStopsWithTheClosingMessageAndChangesNothing) {
  CopyTables();
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  // A row added after the first load: a failed load must leave even the work tables alone, while a
  // successful load resets them (see ASecondLoadReplacesTheFirst).
  state.sort.zipRows.push_back(ZipRow{78701, 3, 1});  // a sort in progress stays as it was
  const PostalTables before = state.tables;
  const TextList rates = state.settings.rates;
  ASSERT_EQ(::unlink(DataFile("tdchrt.dat").c_str()), 0);
  ui.messages.clear();

  EXPECT_FALSE(LoadTablesAndSettings(state, ui));
  EXPECT_TRUE(state.tablesLoadFailed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The directories probably were not created properly when you unzipped the "
            "corvant.zip file. Corvant will close. Please read the CVREADME.txt file.");
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
  // Cancel marks the closing message; the message that only names unreadable files comes with Ok.
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
  EXPECT_EQ(state.tables.ThreeDigitChart(), before.ThreeDigitChart());
  EXPECT_EQ(state.tables.DbmcList(), before.DbmcList());
  EXPECT_EQ(state.settings.rates, rates);
  EXPECT_EQ(state.sort.zipRows.size(), 2u);
}

TEST_F(LoadTablesTest, NoDataDirectoryAtAllLoadsNothing) {
  EXPECT_FALSE(LoadTablesAndSettings(state, ui));
  EXPECT_TRUE(state.tablesLoadFailed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
  // With no file at all the tables stay empty, without even the placeholder line.
  EXPECT_EQ(state.tables.ThreeDigitChart().Count(), 0);
  EXPECT_EQ(state.settings.mailType.Count(), 0);
}

TEST_F(LoadTablesTest, UnreadableFilesAreNamedInOneMessageAndTheRestIsLoaded) {
  struct Case {
    std::vector<std::string> missing;
    std::string message;
  };
  // Names are listed in loading order, not in the order they were removed, so rates.dat comes last
  // in the second case.
  for (const Case& c : {
           Case{{"adclist.dat"},
                "Corvant could not read these files in its tables folder: adclist.dat."},
           Case{{"rates.dat", "scfchrt.dat", "statexcp.dat"},
                "Corvant could not read these files in its tables folder: scfchrt.dat, "
                "statexcp.dat, rates.dat."},
       }) {
    // Each case gets its own directory, so files removed in one case stay in the next.
    TempDir caseDir;
    CopyShippedTables(CORVANT_SOURCE_DIR, caseDir.Path());
    AppState caseState(caseDir.Path());
    ScriptedUi caseUi;
    for (const auto& name : c.missing) {
      ASSERT_EQ(::unlink(caseDir.File("tables/" + name).c_str()), 0);
    }
    EXPECT_TRUE(LoadTablesAndSettings(caseState, caseUi));
    EXPECT_FALSE(caseState.tablesLoadFailed);
    ASSERT_EQ(caseUi.messages.size(), 1u);
    EXPECT_EQ(caseUi.messages[0].text, c.message);
    EXPECT_EQ(caseUi.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(caseUi.messages[0].buttons, MsgButtons::Ok);
    // Files after the unreadable ones in the loading order are loaded all the same.
    EXPECT_EQ(caseState.tables.NonBmcEntryList().Count(), 108);
    EXPECT_EQ(caseState.settings.fonts[1], "Arial");
    EXPECT_EQ(caseState.tables.ThreeDigitChart().Count(), 1000);
  }
}

TEST_F(LoadTablesTest, AFolderInPlaceOfAFileCountsAsUnreadable) {
  CopyTables();
  ASSERT_EQ(::unlink(DataFile("prefs.dat").c_str()), 0);
  // A folder where the file should be is reported like a missing file, and its list is left with
  // Count 0.
  ASSERT_EQ(::mkdir(DataFile("prefs.dat").c_str(), 0755), 0);
  EXPECT_TRUE(LoadTablesAndSettings(state, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Corvant could not read these files in its tables folder: prefs.dat.");
  EXPECT_EQ(state.settings.prefs.Count(), 0);
}

TEST_F(LoadTablesTest, ASecondLoadReplacesTheFirst) {
  CopyTables();
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  state.pieces.zips.push_back(78701);
  state.sort.outputs.push_back(Receptacle{});
  state.settings.mailer.Set(1, "CHANGED IN MEMORY");
  TextList states = TextList::ReadFile(DataFile("statlist.dat"));
  states.Set(1, "ZZ");
  states.WriteFile(DataFile("statlist.dat"));
  // Removed after the first load, so the second load must empty BmcEntryList instead of keeping
  // the copy in memory.
  ASSERT_EQ(::unlink(DataFile("bmcalist.dat").c_str()), 0);

  EXPECT_TRUE(LoadTablesAndSettings(state, ui));
  EXPECT_EQ(state.tables.StateList(), states);
  EXPECT_EQ(state.tables.BmcEntryList().Count(), 0);  // unreadable now: empty, not the old list
  // The change made in memory is replaced by the file's content.
  EXPECT_EQ(state.settings.mailer[1], "AUSTIN");
  EXPECT_EQ(state.pieces.zips.size(), 1u);
  EXPECT_EQ(state.sort.outputs.size(), 1u);
}

// What a killed run left half written, in the program directory and in tables/, is gone at the
// next start; the files of a program still running are not touched.
TEST_F(LoadTablesTest, TemporaryFilesOfEndedRunsAreRemovedAtLoading) {
  CopyTables();
  // A child that exits at once gives the id of a process that has ended, so its temporaries count
  // as left by a killed run. Files with this test's own id stand for a program still running.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended), live = std::to_string(::getpid());
  const struct {
    std::string name;
    bool kept;
  } files[] = {{"CVPrint.tmp" + dead, false},
               {"CVSort1.txt.tmp" + dead, false},
               {"tables/prefs.dat.tmp" + dead, false},
               {"CVPrint.tmp" + live, true},
               {"tables/rates.dat.tmp" + live, true}};
  // Files are written both in the program directory and in tables/, since cleaning covers both.
  for (const auto& f : files) dir.Write(f.name, "half");

  EXPECT_TRUE(LoadTablesAndSettings(state, ui));
  EXPECT_TRUE(ui.messages.empty());
  for (const auto& f : files) EXPECT_EQ(FileExists(dir.File(f.name)), f.kept) << f.name;
}

// A damaged postal list stops the load with the file and line of its first problem, and the
// tables in memory stay as they were.
TEST_F(LoadTablesTest, DamagedListStopsTheLoadNamingFileAndLine) {
  struct Case {
    const char* file;
    std::function<void(TextList&)> damage;
    std::string named;
  };
  // Each case gives the start of the message after kTablesDamagedPrefix. In the first case,
  // emptying statlist.dat leaves statchrt.dat naming a missing label, so the chart file is the one
  // reported.
  const std::vector<Case> cases = {
      {"statlist.dat", [](TextList& l) { l = TextList{}; },
       "statchrt.dat:5: label 43 has no line in statlist.dat, and "},
      {"statlist.dat", [](TextList& l) { l.Set(5, std::string("A\0Z", 3)); }, "statlist.dat:5: "},
      {"statexcp.dat", [](TextList& l) { l.Set(3, "nine"); }, "statexcp.dat:3: \"nine\""},
      {"tdlist.dat", [](TextList& l) { l.Set(2, "SAN JUAN"); }, "tdlist.dat:2: \"SAN JUAN\""},
      {"scflist.dat", [](TextList& l) { l.Set(4, "SPRINGFIELD MA"); }, "scflist.dat:4: "},
      {"bmcalist.dat", [](TextList& l) { l.Set(1, "NEW JERSEY*NJ"); }, "bmcalist.dat:1: "},
      {"nbmclist.dat", [](TextList& l) { l.Set(2, "SAN JUAN*PR"); }, "nbmclist.dat:2: "},
  };
  CopyTables();
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  const PostalTables loaded = state.tables;
  for (const Case& c : cases) {
    const std::string path = DataFile(c.file);
    // The raw bytes are kept so that the file can be put back exactly, not as a TextList writes
    // it.
    const std::string original = ReadWholeFile(path);
    TextList list = TextList::FromText(original);
    c.damage(list);
    list.WriteFile(path);
    ui.messages.clear();
    EXPECT_FALSE(LoadTablesAndSettings(state, ui)) << c.file;
    EXPECT_TRUE(state.tablesLoadFailed);
    ASSERT_EQ(ui.messages.size(), 1u) << c.file;
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
    // rfind with position 0 returns 0 only when the message starts with the expected prefix.
    EXPECT_EQ(ui.messages[0].text.rfind(kTablesDamagedPrefix + c.named, 0), 0u)
        << ui.messages[0].text;
    for (int t = 0; t < kPostalTableCount; ++t) {
      const auto table = static_cast<PostalTable>(t);
      EXPECT_EQ(state.tables.Table(table), loaded.Table(table)) << c.file;
    }
    // Restored before the next case so each case sees only its own damage; the load after the loop
    // checks that every restore worked.
    WriteFileAtomic(path, original);
  }
  EXPECT_TRUE(LoadTablesAndSettings(state, ui));
}

TEST(DataFileNamesTest, TheTwentyThreeFilesInLoadingOrder) {
  const auto& names = DataFileNames();
  ASSERT_EQ(names.size(), 23u);
  EXPECT_EQ(names.front(), "tdchrt.dat");
  // The first eighteen names are the postal tables, then come the five settings files checked
  // below.
  EXPECT_EQ(names[17], "nbmclist.dat");
  EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()),
            (std::vector<std::string>{"mailtype.dat", "mailer.dat", "prefs.dat", "fonts.dat",
                                      "rates.dat"}));
}

}  // namespace
}  // namespace corvant
