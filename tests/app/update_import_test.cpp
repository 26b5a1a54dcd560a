/*
 * Tests importing an update file into the postal tables, each test working on its own copy of the
 * shipped tables loaded into an AppState. The fixture snapshots every table file's bytes right
 * after loading, so a refused or failed import can be checked against that snapshot both on disk
 * and in the tables held in memory. Update texts are built from CRLF lines: a '%' header is
 * followed by one line per prefix, and a '$' header by a count and that many lines. Parameterised
 * cases feed damaged files. Single tests cover renaming, a failed write, an export round trip and
 * the postal menu commands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/app_state.h"
#include "app/commands.h"
#include "app/load_tables.h"
#include "app/postal_commands.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "tables/postal_editor.h"
#include "tables/update_file.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

// A chart section: the header and 999 lines, prefix p holding values(p).
std::string ChartSection(const std::string& header, int count,
                         const std::function<std::string(int)>& value) {
  // Every line, the header included, ends in CRLF; for example ChartSection("%X", 2, f) gives
  // "%X\r\n" + f(1) + "\r\n" + f(2) + "\r\n", with prefixes counted from 1.
  std::string out = header + "\r\n";
  for (int p = 1; p <= count; ++p) out += value(p) + "\r\n";
  return out;
}

// The shipped tables in a program directory of their own, loaded.
class ImportTest : public testing::Test {
 protected:
  // state is built from dir.Path() before the body runs, which works only because dir is declared
  // above state and so is constructed first.
  ImportTest() : state(dir.Path()) {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    EXPECT_TRUE(LoadTablesAndSettings(state, ui));
    // Drops whatever loading showed, so each test counts only the messages its own import or
    // command produces.
    ui.messages.clear();
    // The snapshot every refusal is compared against, taken after loading so it matches the tables
    // held in memory.
    before = Files();
  }

  // Every table file's bytes, by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    // Walks every PostalTable by casting each index below kPostalTableCount to the enum.
    for (int t = 0; t < kPostalTableCount; ++t) {
      const std::string name = PostalTableFile(static_cast<PostalTable>(t));
      files[name] = ReadWholeFile(JoinPath(state.dataDir, name));
    }
    return files;
  }
  std::string UpdatePath() const { return dir.File(kUpdateFileName); }
  void WriteUpdate(const std::string& text) const { dir.Write(kUpdateFileName, text); }
  // The month and year given here name the renamed update file, so the default gives CV0797.txt.
  bool Import(const std::string& mmyy = "0797") {
    return ImportUpdateFile(state, ui, UpdatePath(), mmyy);
  }
  // Refused: the warning, and every table file and table as it was.
  void ExpectDamagedAndUnchanged() {
    // Exactly one message: a refused import shows its warning and nothing else.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              (ShownMessage{MsgKind::Warning, kDamagedUpdateMessage, MsgButtons::Ok}));
    EXPECT_EQ(Files(), before);
    // A refused update file is not renamed, so it can be fixed and imported again.
    EXPECT_TRUE(FileExists(UpdatePath()));
    EXPECT_FALSE(ui.busy);
    for (int t = 0; t < kPostalTableCount; ++t) {
      const auto table = static_cast<PostalTable>(t);
      // Each table's text must equal its file's original bytes, so memory and disk were both left
      // alone.
      EXPECT_EQ(state.tables.Table(table).ToText(), before[PostalTableFile(table)]);
    }
  }

  // Must stay declared before state, which takes its path in the constructor.
  TempDir dir;
  AppState state;
  ScriptedUi ui;
  std::map<std::string, std::string> before;
};

TEST_F(ImportTest, NoUpdateFile) {
  ImportUpdateFileClick(state, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0],
            (ShownMessage{MsgKind::Information, kNoUpdateFileMessage, MsgButtons::Cancel}));
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(ui.busy);
}

TEST_F(ImportTest, WholeFileReplacesItsTablesAtOnceAndIsRenamed) {
  std::string text = "\xEF\xBB\xBF";  // a byte-order mark is skipped
  // Prefix 790 points at list entry 2 and every other prefix at entry 1.
  text += ChartSection("%STATE", 999, [](int p) { return p == 790 ? "2" : "1"; });
  // The test expects this section, with its blank line and the words after the count, to leave a
  // list of two states, TX and NM.
  text += "a note between sections\r\n$STATE\r\n  \r\n2 states\r\nTX\r\nNM\r\n";
  text += "$EXCP\r\n3\r\n79001*NM\r\n79002*NM\r\n88001*TX\r\n";
  WriteUpdate(text);
  EXPECT_TRUE(Import());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], (ShownMessage{MsgKind::Information, kUpdatedMessage, MsgButtons::Ok}));
  // The exceptions file starts with an empty line for slot 0, followed by the three entries in
  // CRLF lines.
  EXPECT_EQ(ReadWholeFile(JoinPath(state.dataDir, "statexcp.dat")),
            "\r\n79001*NM\r\n79002*NM\r\n88001*TX\r\n");
  EXPECT_EQ(TextList::ReadFile(JoinPath(state.dataDir, "statchrt.dat"))[790], "2");
  // Zip 79055 has prefix 790, which the chart maps to entry 2, NM; zip 10001 has prefix 100,
  // mapped to entry 1, TX.
  EXPECT_EQ(state.tables.StateOfZip(79055), "NM");  // in force at once
  EXPECT_EQ(state.tables.StateOfZip(10001), "TX");
  // Three slots: the empty slot 0 plus TX and NM.
  EXPECT_EQ(state.tables.StateList().Count(), 3);
  EXPECT_FALSE(FileExists(UpdatePath()));
  // After a successful import the update file is kept under the month name rather than deleted.
  EXPECT_TRUE(FileExists(dir.File("CV0797.txt")));
  // Tables without a section are not touched.
  const auto after = Files();
  EXPECT_EQ(after.at("tdchrt.dat"), before.at("tdchrt.dat"));
  EXPECT_EQ(after.at("tdlist.dat"), before.at("tdlist.dat"));
}

TEST_F(ImportTest, LaterSectionOfTheSameTableWins) {
  WriteUpdate("$NBMC\r\n1\r\nFIRST\r\n$TD\r\n1\r\nX\r\n$NBMC\r\n1\r\nSECOND\r\n");
  // $TD of one label would leave the 3-digit chart naming labels it lacks: damaged.
  EXPECT_FALSE(Import());
  ExpectDamagedAndUnchanged();
  ui.messages.clear();
  // A valid two-line first section; the full section that follows must replace it.
  std::string keep = "$NBMC\r\n2\r\nFIRST 100\r\nX\r\n";
  const TextList& nbmc = state.tables.NonBmcEntryList();
  // The count excludes slot 0, hence Count() - 1; keeping every other entry keeps the list valid
  // for its chart.
  std::string whole = "$NBMC\r\n" + IntToStr(nbmc.Count() - 1) + "\r\n";
  // Only entry 1 changes, so the result shows which of the two sections was applied.
  for (int k = 1; k < nbmc.Count(); ++k) whole += (k == 1 ? "SECOND 117" : nbmc[k]) + "\r\n";
  WriteUpdate(keep + whole);
  EXPECT_TRUE(Import());
  EXPECT_EQ(state.tables.NonBmcEntryList()[1], "SECOND 117");
}

struct DamagedCase {
  const char* name;
  std::string text;
};

// Each damaged case runs on a fresh fixture with its own loaded copy of the tables.
class DamagedImportTest : public ImportTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedImportTest, ChangesNothing) {
  WriteUpdate(GetParam().text);
  EXPECT_FALSE(Import());
  ExpectDamagedAndUnchanged();
}

// A valid section placed before a damaged one shows that an error found late in the file still
// refuses the whole file.
std::string GoodExceptions() { return "$EXCP\r\n1\r\n79001*NM\r\n"; }

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedImportTest,
    testing::Values(
        DamagedCase{"FirstChartCutShort",
                    [] {
                      std::string t = "%TD\r\n";
                      // 500 lines where a full chart has 999.
                      for (int i = 0; i < 500; ++i) t += "1\r\n";
                      return t;
                    }()},
        DamagedCase{"CountBelowOne", "$SCF\r\n0\r\n"},
        DamagedCase{"CountNotANumber", "$SCF\r\nmany\r\nX 100\r\n"},
        DamagedCase{"FirstLineNoSection", "update of July\r\n" + GoodExceptions()},
        DamagedCase{"EmptyFile", ""},
        DamagedCase{"LaterChartCutShort", GoodExceptions() + "%ADC\r\n1\r\n1\r\n"},
        DamagedCase{"LaterListCutShort", GoodExceptions() + "$NBMC\r\n5\r\nA 100\r\n"},
        DamagedCase{"LaterCountNotANumber", GoodExceptions() + "$NBMC\r\nfive\r\n"},
        DamagedCase{"ChartWithItsLineZero",
                    ChartSection("%STATE", 999,
                                 [](int p) { return p == 1 ? std::string() : std::string("1"); })},
        DamagedCase{"ChartValueBeyondItsList",
                    ChartSection("%STATE", 999, [](int p) { return p == 5 ? "-900" : "1"; })},
        DamagedCase{"ChartValueNotANumber",
                    ChartSection("%STATE", 999, [](int p) { return p == 5 ? "1a" : "1"; })},
        DamagedCase{"BmcListsOfDifferentLengths", "$BMCA\r\n1\r\nNEW JERSEY NJ 070\r\n"},
        DamagedCase{"ExceptionNotZipStarState", "$EXCP\r\n2\r\n79001*NM\r\n7900*NM\r\n"},
        DamagedCase{"ListShorterThanItsChartNeeds", "$STATE\r\n2\r\nTX\r\nNM\r\n"},
        DamagedCase{"SchemeLabelWithoutCode", "$TDSC\r\n1\r\nAMARILLO TX\r\n"},
        DamagedCase{"ChartNamesAnEmptyLabel",
                    ChartSection("%STATE", 999, [](int p) { return p == 5 ? "2" : "1"; }) +
                        "$STATE\r\n2\r\nTX\r\n\r\n"},
        DamagedCase{"ListEmptiesALabelTheChartNames", "$STATE\r\n62\r\n" +
                                                          [] {
                                                            std::string lines;
                                                            for (int k = 1; k <= 62; ++k)
                                                              lines += (k == 43 ? "" : "TX") +
                                                                       std::string("\r\n");
                                                            return lines;
                                                          }()}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

// A header with a trailing blank is no header: its lines are skipped one by one.
TEST_F(ImportTest, HeaderWithATrailingBlankIsSkipped) {
  WriteUpdate(GoodExceptions() + "$STATE \r\n1\r\nXX\r\n");
  EXPECT_TRUE(Import());
  EXPECT_EQ(Files().at("statlist.dat"), before.at("statlist.dat"));
  // Slot 0 stays empty and the one exception follows it; the skipped "$STATE " lines are neither a
  // section nor part of one.
  EXPECT_EQ(state.tables.StateExceptions(), (TextList{"", "79001*NM"}));
}

TEST_F(ImportTest, SecondImportOfTheMonthTakesTheNextFreeName) {
  WriteUpdate(GoodExceptions());
  EXPECT_TRUE(Import("0797"));
  WriteUpdate("$EXCP\r\n1\r\n79002*NM\r\n");
  // The second import of the same month finds CV0797.txt already taken.
  EXPECT_TRUE(Import("0797"));
  EXPECT_FALSE(FileExists(UpdatePath()));
  EXPECT_EQ(ReadWholeFile(dir.File("CV0797.txt")), GoodExceptions());
  EXPECT_EQ(ReadWholeFile(dir.File("CV0797-2.txt")), "$EXCP\r\n1\r\n79002*NM\r\n");
  EXPECT_EQ(state.tables.StateExceptions()[1], "79002*NM");
}

// When no free name is left the import still holds, and the user is told to move the file.
TEST_F(ImportTest, NoFreeNameIsTold) {
  dir.Write("CV0797.txt", "taken");
  // Every name from CV0797.txt through CV0797-99.txt is taken, so no free name is left.
  for (int n = 2; n <= 99; ++n) dir.Write("CV0797-" + std::to_string(n) + ".txt", "taken");
  WriteUpdate(GoodExceptions());
  // The tables are still imported; only the rename fails, with a second message that is a warning.
  EXPECT_TRUE(Import("0797"));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, kUpdatedMessage);
  EXPECT_EQ(ui.messages[1].kind, MsgKind::Warning);
  EXPECT_NE(ui.messages[1].text.find("could not rename CVUpdate.txt"), std::string::npos);
  EXPECT_TRUE(FileExists(UpdatePath()));
  EXPECT_EQ(ReadWholeFile(dir.File("CV0797.txt")), "taken");
}

// A table that cannot be written: nothing changes, the file is named, the update file stays.
TEST_F(ImportTest, FailedWriteChangesNoTable) {
  fs::remove(JoinPath(state.dataDir, "statlist.dat"));
  // A directory with a child in it now stands where statlist.dat must be written, so that table's
  // write fails.
  fs::create_directories(JoinPath(state.dataDir, "statlist.dat/blocked"));
  const TextList stateList = state.tables.StateList();
  // The state list is re-exported unchanged, so the file passes every check and only the write can
  // fail.
  std::string whole = "$STATE\r\n" + IntToStr(stateList.Count() - 1) + "\r\n";
  for (int k = 1; k < stateList.Count(); ++k) whole += stateList[k] + "\r\n";
  const TextList exceptions = state.tables.StateExceptions();
  const TextList& nbmc = state.tables.NonBmcEntryList();
  std::string nb = "$NBMC\r\n" + IntToStr(nbmc.Count() - 1) + "\r\n";
  for (int k = 1; k < nbmc.Count(); ++k) nb += nbmc[k] + "\r\n";
  // Exceptions and the non-BMC list come with it; the test expects neither of them changed, in
  // memory or on disk.
  WriteUpdate("$EXCP\r\n1\r\n79001*NM\r\n" + whole + nb);
  EXPECT_FALSE(Import());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
  EXPECT_NE(ui.messages[0].text.find("statlist.dat"), std::string::npos);
  EXPECT_EQ(state.tables.StateExceptions(), exceptions);
  EXPECT_EQ(ReadWholeFile(JoinPath(state.dataDir, "statexcp.dat")), before.at("statexcp.dat"));
  EXPECT_EQ(ReadWholeFile(JoinPath(state.dataDir, "nbmclist.dat")), before.at("nbmclist.dat"));
  EXPECT_TRUE(FileExists(UpdatePath()));
  // No temporary file is left behind.
  for (const auto& entry : fs::directory_iterator(state.dataDir)) {
    // Temporary files from the refused write must all be removed.
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

// Export then import on a copy gives byte-identical tables.
TEST_F(ImportTest, ExportedTablesImportUnchanged) {
  // The tables' own export, imported back, must reproduce every file byte for byte and show only
  // the success message.
  WriteUpdate(UpdateFileText(state.tables));
  EXPECT_TRUE(Import());
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(PostalMenu, EveryPostalListItemHasItsCommand) {
  std::set<std::string> items;
  // Collects the item name of every menu command, then requires each listed postal item among
  // them.
  for (const MenuCommand& c : MenuCommands()) items.insert(c.item);
  for (const char* name :
       {"EditTDigitSacks",    "EditSCFSacks",        "EditSchemeSacks",    "EditADCSacks",
        "EditAADCSacks",      "EditDBMCEntryPoints", "EditStateLocations", "EditStateExceptions",
        "EditBMCASFEntry",    "EditNonBMCASFEntry",  "ImportUpdateFile",   "Pnt3DigitSacks",
        "PntSCFSacks",        "PntSchemeSacks",      "PntADCSacks",        "PntAADCSacks",
        "PntDBMCEntryPoints", "PntStateLocations",   "PntStateExceptions", "PntBMCASFEntry",
        "PntNonBMCASFEntry"}) {
    EXPECT_TRUE(items.count(name)) << name;
  }
}

// The edit commands open the editor of their kind, with its caption, inside the command guard.
TEST_F(ImportTest, EditCommandsOpenTheirEditor) {
  // Each edit item paired with the caption its editor must show.
  const std::vector<std::pair<const char*, std::string>> expected = {
      {"EditTDigitSacks", "Three-Digit Sacks and Unique Cities"},
      {"EditSCFSacks", "SCF Sack Labels"},
      {"EditStateExceptions", "Exceptions to State Locations"},
      {"EditNonBMCASFEntry", "Non-BMC/ASF Entry Labels"}};
  for (const auto& [item, caption] : expected) {
    std::string shown;
    // Starts true, so a missing dialog is caught by the caption check rather than this one.
    bool menuOff = true;
    // The scripted answer records the caption and whether commands were disabled while the editor
    // was open, then returns false; the tables are expected to stay unchanged afterwards.
    ui.dialogAnswers.push_back(AnswerAs<LabelEditorModel>([&](LabelEditorModel& m) {
      shown = m.Caption();
      menuOff = !ui.commandsEnabled;
      return false;
    }));
    for (const MenuCommand& c : MenuCommands()) {
      // Runs only the command whose item matches, through the same runner the menu uses.
      if (std::string(c.item) == item) {
        EXPECT_TRUE(RunMenuCommand(state, ui, c));
      }
    }
    EXPECT_EQ(shown, caption) << item;
    EXPECT_TRUE(menuOff) << item;
  }
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace corvant
