/*
 * Tests ParsePrefixList, which turns typed prefix text into a list of prefixes or locates the bad
 * token. Also tests LabelEditorModel, which steps through, edits and records the labels of one
 * postal list and then opens a ZipCodesDialogModel that assigns prefixes in the matching chart.
 * EditorFixture writes small tables to a temporary directory and drives the dialogs through
 * ScriptedUi answers. Edit pushes the editor's answer to the front of ui.dialogAnswers, ahead of
 * any zip dialog answers a test pushed to the back. Tests check the tables in memory, the files on
 * disk, the dialogs opened and the messages shown.
 */
#include "tables/postal_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/chart.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "tables/table_rules.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

// ---- ParsePrefixList ----

struct ParseCase {
  // Used as the suffix of the generated test name.
  const char* name;
  std::string text;
  std::vector<int> prefixes;
};

class ParsePrefixListTest : public testing::TestWithParam<ParseCase> {};

// The cases show a range giving its start, its end, then the prefixes between ("001-003" gives 1,
// 3, 2). The backwards range "012-010" gives only its two ends. A repeated prefix keeps its first
// position. A trailing comma, empty text and blanks are accepted.
TEST_P(ParsePrefixListTest, GivesThePrefixesInTheOrderWritten) {
  const ParseCase& c = GetParam();
  const PrefixParse parsed = ParsePrefixList(c.text);
  EXPECT_TRUE(parsed.ok) << parsed.message;
  EXPECT_EQ(parsed.prefixes, c.prefixes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePrefixListTest,
    testing::Values(ParseCase{"Example", "001-003, 007, 009-010", {1, 3, 2, 7, 9, 10}},
                    ParseCase{"Backwards", "012-010", {12, 10}},
                    ParseCase{"BlanksAroundTheDash", " 100 - 102 ,5", {100, 102, 101, 5}},
                    ParseCase{"TrailingComma", "790, 795,", {790, 795}}, ParseCase{"Empty", "", {}},
                    ParseCase{"OnlyBlanks", "   ", {}},
                    ParseCase{"GivenTwice", "005, 004-006, 5", {5, 4, 6}},
                    ParseCase{"EdgesOfTheRange", "999, 001", {999, 1}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

struct BadCase {
  const char* name;
  std::string text;
  std::string token;  // the part of the text the dialog selects
};

class ParsePrefixListBadTest : public testing::TestWithParam<BadCase> {};

// On failure the prefix list is empty. badStart and badLength select the token in the original
// text, leading blank included (" A"), while the message quotes it trimmed. The cases refuse a
// range end above 999, a start of 000, a bare 0, a missing end and a chained dash, where the
// selection stops after "100-200". For "1,,2" the selection is empty and the message contains
// "''".
TEST_P(ParsePrefixListBadTest, NamesAndLocatesTheBadToken) {
  const BadCase& c = GetParam();
  const PrefixParse parsed = ParsePrefixList(c.text);
  ASSERT_FALSE(parsed.ok);
  EXPECT_TRUE(parsed.prefixes.empty());
  EXPECT_EQ(c.text.substr(parsed.badStart, parsed.badLength), c.token);
  EXPECT_NE(parsed.message.find("'" + Trim(c.token) + "'"), std::string::npos) << parsed.message;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePrefixListBadTest,
    testing::Values(BadCase{"Letter", "001, A", " A"}, BadCase{"DigitsAndLetter", "12a, 5", "12a"},
                    BadCase{"RangeEndTooHigh", "100, 990-1005", " 990-1005"},
                    BadCase{"RangeStartZero", "000-010", "000-010"},
                    BadCase{"MissingEnd", "100-", "100-"},
                    BadCase{"MissingEndBeforeComma", "100-, 200", "100-"},
                    BadCase{"Chain", "100-200-300", "100-200"},
                    BadCase{"EmptyBetweenCommas", "1,,2", ""}, BadCase{"Zero", "0", "0"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// PrefixListText then ParsePrefixList gives back every label's prefixes, on the shipped charts.
TEST(ParsePrefixListShipped, ReadsBackEveryChartOfTheShippedTables) {
  const std::string dir = std::string(CORVANT_SOURCE_DIR) + "/tables/";
  // Each of the eight shipped chart files, read from the source tree.
  for (const char* file : {"tdchrt.dat", "scfchrt.dat", "tdscchrt.dat", "adcchrt.dat",
                           "aadcchrt.dat", "statchrt.dat", "dbmcchrt.dat", "nbmcchrt.dat"}) {
    const TextList chart = TextList::ReadFile(dir + file);
    std::map<int, std::set<int>> byLabel;
    for (int p = 1; p <= 999; ++p) {
      const int v = std::abs(StrToInt(chart[p]));
      if (v != 0) byLabel[v].insert(p);
    }
    ASSERT_FALSE(byLabel.empty()) << file;
    for (const auto& [label, prefixes] : byLabel) {
      // Round trip with the unique flag off: the written prefix text of each label must parse back
      // to exactly that label's prefixes.
      const PrefixParse parsed = ParsePrefixList(PrefixListText(chart, label, false).prefixes);
      ASSERT_TRUE(parsed.ok) << file << " label " << label;
      EXPECT_EQ(std::set<int>(parsed.prefixes.begin(), parsed.prefixes.end()), prefixes)
          << file << " label " << label;
      // The set comparison hides repeats, so the size check catches a prefix that comes back
      // twice.
      EXPECT_EQ(parsed.prefixes.size(), prefixes.size()) << file << " label " << label;
    }
  }
}

// Only a to z become capitals; the two bytes above the ASCII range pass unchanged. The literals
// are split because a hex escape takes every following hex digit, and 'a' and 'E' are hex digits.
TEST(CapitalsAsTyped, TurnsOnlyATo_ZIntoCapitals) {
  EXPECT_EQ(CapitalsAsTyped("espa\xf1"
                            "a stra\xdf"
                            "e ny"),
            "ESPA\xf1"
            "A STRA\xdf"
            "E NY");
}

// ---- the editor and the zip codes dialog ----

// Small postal tables in a data directory of their own; every list and chart is written.
struct EditorFixture : testing::Test {
  // Holds the data directory the tables are saved to and the editor writes into.
  TempDir dir;
  PostalTables tables;
  // Supplies the scripted dialog answers and records the dialogs opened and messages shown.
  ScriptedUi ui;

  // Charts are built by ChartOf from prefix-to-label pairs. ScfList has eight labels so that
  // labels 7 and 8 exist, and in the SCF chart label 7 alone at 795 is negative while label 8 on
  // 796 and 797 is positive, matching the one-prefix sign rule tested below.
  EditorFixture() {
    tables.Table(PostalTable::ThreeDigitList) = {"", "ABILENE TX", "AMARILLO TX", "LUBBOCK TX"};
    tables.Table(PostalTable::ThreeDigitChart) = ChartOf({{795, 1}, {796, -1}, {790, 2}, {793, 3}});
    tables.Table(PostalTable::ScfList) = {"",      "A 100",          "B 200",
                                          "C 300", "D 400",          "E 500",
                                          "F 600", "ABILENE TX 795", "SWEETWATER TX 796"};
    tables.Table(PostalTable::ScfChart) = ChartOf({{795, -7}, {796, 8}, {797, 8}});
    tables.Table(PostalTable::SchemeList) = {"", "AMARILLO TX 790**X"};
    tables.Table(PostalTable::SchemeChart) = ChartOf({{790, 1}, {791, 1}});
    tables.Table(PostalTable::AdcList) = {"", "ADC AMARILLO TX 790"};
    tables.Table(PostalTable::AdcChart) = ChartOf({{790, 1}});
    tables.Table(PostalTable::AadcList) = {"", "AADC AMARILLO TX 790"};
    tables.Table(PostalTable::AadcChart) = ChartOf({{790, 1}});
    tables.Table(PostalTable::StateList) = {"", "TX", "NM"};
    tables.Table(PostalTable::StateChart) = ChartOf({{790, 1}, {795, 1}});
    tables.Table(PostalTable::StateExceptions) = {"", "79001*NM"};
    tables.Table(PostalTable::DbmcList) = {"", "BMC DALLAS TX"};
    tables.Table(PostalTable::BmcEntryList) = {"", "DALLAS TX 750"};
    tables.Table(PostalTable::BmcChart) = ChartOf({{790, 1}});
    tables.Table(PostalTable::NonBmcEntryList) = {"", "AMARILLO TX 790"};
    tables.Table(PostalTable::NonBmcChart) = ChartOf({{790, 1}});
    // Saving every table first makes the files equal to memory, which the before-and-after file
    // comparisons rely on.
    for (int t = 0; t < kPostalTableCount; ++t) {
      tables.SaveTable(static_cast<PostalTable>(t), dir.Path());
    }
  }

  // Reads the raw file, so line endings and stale contents are seen as stored.
  std::string FileText(PostalTable t) const { return ReadWholeFile(dir.File(PostalTableFile(t))); }
  int Value(PostalTable chart, int p) const { return tables.ChartValue(chart, p); }
  // Runs the editor of kind with the given answer.
  void Edit(int kind, const std::function<bool(LabelEditorModel&)>& answer) {
    // The editor works on the fixture's own tables and directory, so its edits are visible to the
    // test afterwards.
    LabelEditorModel editor(kind, tables, dir.Path(), ui);
    // Front of the queue: the editor's dialog runs first, and the zip answers queued at the back
    // are used when Record opens the zip dialog.
    ui.dialogAnswers.push_front(AnswerAs<LabelEditorModel>(answer));
    ui.RunDialog(editor);
  }
  // The zip codes dialog's answer: the texts typed, then OK.
  static ScriptedUi::DialogAnswer Zips(std::string zips, std::string unique = "",
                                       std::vector<std::string>* titles = nullptr,
                                       std::vector<std::string>* shown = nullptr) {
    // Captures by value so the answer outlives the call. Records the title and shown text before
    // overwriting them, and sets the unique list only when the dialog shows it.
    return AnswerAs<ZipCodesDialogModel>([=](ZipCodesDialogModel& m) {
      if (titles) titles->push_back(m.Title());
      if (shown) shown->push_back(m.ZipList());
      m.SetZipList(zips);
      if (m.UniqueShown()) m.SetUniqueList(unique);
      return true;
    });
  }
};

// Kind 1, the three-digit list, has three labels; Prev from label 1 wraps to label 3 and Next from
// label 3 wraps to label 1.
TEST_F(EditorFixture, NextAndPrevWrapAround) {
  Edit(1, [](LabelEditorModel& m) {
    EXPECT_EQ(m.CurrentLabel(), 1);
    EXPECT_EQ(m.LastLabel(), 3);
    EXPECT_EQ(m.Part(0), "ABILENE TX");
    m.Prev();
    EXPECT_EQ(m.CurrentLabel(), 3);
    EXPECT_EQ(m.Part(0), "LUBBOCK TX");
    m.Next();
    EXPECT_EQ(m.CurrentLabel(), 1);
    m.Next();
    EXPECT_EQ(m.Part(0), "AMARILLO TX");
    return false;
  });
}

// Typing is upper-cased at once and turns off the step buttons and Cancel; Revert restores the
// stored label and turns the steps back on.
TEST_F(EditorFixture, TypingDisablesTheStepsUntilRevert) {
  Edit(2, [](LabelEditorModel& m) {
    EXPECT_TRUE(m.StepsEnabled());
    m.SetPart(0, "abilene tx 795");
    EXPECT_EQ(m.Part(0), "ABILENE TX 795");
    EXPECT_FALSE(m.StepsEnabled());
    EXPECT_FALSE(m.CancelEnabled());
    m.Revert();
    EXPECT_TRUE(m.StepsEnabled());
    EXPECT_EQ(m.Part(0), "A 100");
    return false;
  });
}

// New starts label 4. Record stores the typed text in capitals, then opens the zip dialog titled
// with that label and an empty prefix list. Typing "794" gives prefix 794 label 4, and both list
// and chart files are rewritten to match memory.
TEST_F(EditorFixture, NewLabelIsAppendedSavedAndGetsItsZips) {
  std::vector<std::string> titles, shown;
  ui.dialogAnswers.push_back(Zips("794", "", &titles, &shown));
  Edit(1, [](LabelEditorModel& m) {
    m.New();
    m.SetPart(0, "Midland tx");
    EXPECT_TRUE(m.Record());
    return false;
  });
  EXPECT_EQ(tables.ThreeDigitList().Count(), 5);
  EXPECT_EQ(tables.ThreeDigitList()[4], "MIDLAND TX");
  EXPECT_EQ(titles, std::vector<std::string>{"Zips for: MIDLAND TX"});
  EXPECT_EQ(shown, std::vector<std::string>{""});
  EXPECT_EQ(Value(PostalTable::ThreeDigitChart, 794), 4);
  EXPECT_EQ(TextList::ReadFile(dir.File("tdlist.dat")), tables.ThreeDigitList());
  EXPECT_EQ(TextList::ReadFile(dir.File("tdchrt.dat")), tables.ThreeDigitChart());
}

// Although label 3 was recorded, the editor returns to label 1 with the steps enabled once the zip
// dialog closes.
TEST_F(EditorFixture, AfterTheZipDialogTheEditorShowsLabelOneAgain) {
  ui.dialogAnswers.push_back(Zips("793"));
  Edit(1, [](LabelEditorModel& m) {
    m.Next();
    m.Next();
    EXPECT_TRUE(m.Record());
    EXPECT_EQ(m.CurrentLabel(), 1);
    EXPECT_EQ(m.Part(0), "ABILENE TX");
    EXPECT_TRUE(m.StepsEnabled());
    return false;
  });
}

TEST_F(EditorFixture, AnUnchangedLabelStillRewritesItsFile) {
  // The file is overwritten with other text first, so only a real rewrite by Record can restore
  // the list text.
  WriteFileAtomic(dir.File("tdlist.dat"), "stale");
  ui.dialogAnswers.push_back(Zips("795-796", "796"));
  Edit(1, [](LabelEditorModel& m) { return m.Record(), false; });
  EXPECT_EQ(FileText(PostalTable::ThreeDigitList), tables.ThreeDigitList().ToText());
}

// An empty zip list clears label 1's prefixes 795 and 796, so AreaExists reports them absent; 790,
// held by label 2, is untouched.
TEST_F(EditorFixture, EmptyingAThreeDigitListLeavesItsPrefixesNonexistent) {
  ui.dialogAnswers.push_back(Zips(""));
  Edit(1, [](LabelEditorModel& m) { return m.Record(), false; });
  EXPECT_FALSE(tables.AreaExists(795));
  EXPECT_FALSE(tables.AreaExists(796));
  EXPECT_TRUE(tables.AreaExists(790));
  EXPECT_EQ(TextList::ReadFile(dir.File("tdchrt.dat")), tables.ThreeDigitChart());
}

// Unique prefixes are stored as the negated label, but only those also in the zip list. 798 is
// unique-listed without being a zip, so it stays 0. 796 belonged to label 1 before and is cleared
// because the new zip list leaves it out.
TEST_F(EditorFixture, UniqueListMarksOnlyPrefixesOfTheZipList) {
  ui.dialogAnswers.push_back(Zips("795, 797", "797, 798, 795,"));
  Edit(1, [](LabelEditorModel& m) { return m.Record(), false; });
  EXPECT_EQ(Value(PostalTable::ThreeDigitChart, 795), -1);
  EXPECT_EQ(Value(PostalTable::ThreeDigitChart, 797), -1);
  EXPECT_EQ(Value(PostalTable::ThreeDigitChart, 796), 0);
  EXPECT_EQ(Value(PostalTable::ThreeDigitChart, 798), 0);
}

// In the SCF chart a label holding a single prefix is stored negated. First label 7 keeps 795
// alone, so -7. Then label 7 takes 795 and 796, both +7, and label 8 is left with 797 alone, so
// -8.
TEST_F(EditorFixture, ScfSignRuleFollowsTheLabelsLeftWithOnePrefix) {
  // Label 7 with 795 alone is negated.
  ui.dialogAnswers.push_back(Zips("795"));
  Edit(2, [](LabelEditorModel& m) {
    while (m.CurrentLabel() != 7) m.Next();
    return m.Record(), false;
  });
  EXPECT_EQ(Value(PostalTable::ScfChart, 795), -7);
  // 796 moves from label 8 (796, 797) to label 7.
  ui.dialogAnswers.push_back(Zips("795, 796"));
  Edit(2, [](LabelEditorModel& m) {
    while (m.CurrentLabel() != 7) m.Next();
    return m.Record(), false;
  });
  EXPECT_EQ(Value(PostalTable::ScfChart, 795), 7);
  EXPECT_EQ(Value(PostalTable::ScfChart, 796), 7);
  EXPECT_EQ(Value(PostalTable::ScfChart, 797), -8);
}

// Kind 3 label "AMARILLO TX 790**X" splits into parts 0 and 2, so part 1 is hidden. The dialog
// title uses the text before the first star, and the chart's 790 and 791 are shown as one run.
TEST_F(EditorFixture, ZipTitleStopsAtTheFirstStar) {
  std::vector<std::string> titles, shown;
  ui.dialogAnswers.push_back(Zips("790-791", "", &titles, &shown));
  Edit(3, [](LabelEditorModel& m) {
    EXPECT_TRUE(m.PartShown(2));
    EXPECT_FALSE(m.PartShown(1));
    EXPECT_EQ(m.Part(2), "X");
    return m.Record(), false;
  });
  EXPECT_EQ(titles, std::vector<std::string>{"Zips for: AMARILLO TX 790"});
  EXPECT_EQ(shown, std::vector<std::string>{"790-791"});
}

// Kind 8 edits the state exceptions with two parts, zip and state, stored capitalized and joined
// by one star. No zip dialog opens, so ui.dialogs names only the editor's dialog. After Record the
// steps stay off while Cancel is on.
TEST_F(EditorFixture, StateExceptionRecordsZipStarStateAndOpensNoZipDialog) {
  Edit(8, [](LabelEditorModel& m) {
    EXPECT_EQ(m.Prompt(), "Zip Code and State Abbreviation:");
    EXPECT_EQ(m.Explain1(), "");
    EXPECT_TRUE(m.PartShown(1));
    EXPECT_EQ(m.Part(0), "79001");
    EXPECT_EQ(m.Part(1), "NM");
    m.New();
    m.SetPart(0, "79002");
    m.SetPart(1, "ok");
    EXPECT_TRUE(m.Record());
    // The steps stay off until revert shows the label again.
    EXPECT_FALSE(m.StepsEnabled());
    EXPECT_TRUE(m.CancelEnabled());
    m.Revert();
    EXPECT_TRUE(m.StepsEnabled());
    return false;
  });
  EXPECT_EQ(tables.StateExceptions(), (TextList{"", "79001*NM", "79002*OK"}));
  EXPECT_EQ(ui.dialogs, std::vector<std::string>{"TUpdateDlog"});
  EXPECT_EQ(TextList::ReadFile(dir.File("statexcp.dat")), tables.StateExceptions());
}

// A prefix list longer than a line of a list is shown and saved whole.
TEST_F(EditorFixture, LongPrefixListLosesNoPrefix) {
  std::map<int, int> every;
  // Every odd prefix gets label 3, 500 prefixes in all, which makes the run-free prefix text very
  // long.
  for (int p = 1; p <= 999; p += 2) every[p] = 3;
  tables.Table(PostalTable::ThreeDigitChart) = ChartOf(every);
  std::vector<std::string> shown;
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([&](ZipCodesDialogModel& m) {
    shown.push_back(m.ZipList());
    return true;  // closed as shown
  }));
  Edit(1, [](LabelEditorModel& m) {
    // Prev from label 1 wraps to label 3, the label holding all the odd prefixes.
    m.Prev();
    return m.Record(), false;
  });
  ASSERT_EQ(shown.size(), 1u);
  // The dialog received the whole text, longer than 255 characters.
  EXPECT_GT(shown[0].size(), 255u);
  // Closing the dialog on the shown text keeps every odd prefix on label 3 and leaves every even
  // one empty.
  for (int p = 1; p <= 999; ++p) {
    EXPECT_EQ(Value(PostalTable::ThreeDigitChart, p), p % 2 ? 3 : 0) << p;
  }
}

// A bad token leaves the chart as it was and keeps the dialog open with the typed text.
TEST_F(EditorFixture, BadTokenKeepsTheChartAndTheTypedText) {
  const TextList before = tables.ScfChart();
  const std::string fileBefore = FileText(PostalTable::ScfChart);
  std::vector<std::string> secondShowing;
  // The first showing types a list with a bad token and presses OK, which is refused.
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([](ZipCodesDialogModel& m) {
    m.SetZipList("100, 12a, 300");
    return true;
  }));
  // The second showing sees the typed text kept and the bad token selected with its leading blank.
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([&](ZipCodesDialogModel& m) {
    secondShowing.push_back(m.ZipList());
    secondShowing.push_back(m.ZipList().substr(m.SelectionStart(), m.SelectionLength()));
    return false;  // Esc: applies the text, which is still bad
  }));
  Edit(2, [](LabelEditorModel& m) { return m.Record(), false; });
  EXPECT_EQ(secondShowing, (std::vector<std::string>{"100, 12a, 300", " 12a"}));
  // The refusal's message quotes the trimmed token.
  ASSERT_GE(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("'12a'"), std::string::npos);
  // Neither the chart in memory nor its file changed, since the text was never accepted.
  EXPECT_EQ(tables.ScfChart(), before);
  EXPECT_EQ(FileText(PostalTable::ScfChart), fileBefore);
}

// Returning false still applies the typed text: label 1 of kind 4, the ADC list, gains prefix 792.
TEST_F(EditorFixture, EscapeAndCloseApplyTheTexts) {
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([](ZipCodesDialogModel& m) {
    m.SetZipList("790, 792");
    return false;
  }));
  Edit(4, [](LabelEditorModel& m) { return m.Record(), false; });
  EXPECT_EQ(Value(PostalTable::AdcChart, 792), 1);
}

// Kind 10, the non-BMC entry list, starts empty. The editor opens on a new label with LastLabel 0,
// and Next has nothing to step to. Record appends label 1, and "790" gives chart value 1.
TEST_F(EditorFixture, EmptyListOpensOnANewLabel) {
  tables.Table(PostalTable::NonBmcEntryList) = {""};
  tables.Table(PostalTable::NonBmcChart) = ChartOf({});
  ui.dialogAnswers.push_back(Zips("790"));
  Edit(10, [](LabelEditorModel& m) {
    EXPECT_TRUE(m.IsNewLabel());
    EXPECT_EQ(m.LastLabel(), 0);
    m.Next();  // nothing to step to
    m.SetPart(0, "AMARILLO TX 790");
    return m.Record(), false;
  });
  EXPECT_EQ(tables.NonBmcEntryList(), (TextList{"", "AMARILLO TX 790"}));
  EXPECT_EQ(Value(PostalTable::NonBmcChart, 790), 1);
}

// A new BMC/ASF label takes its line in both lists; it gets zip codes only once both lists give
// it a text, so the chart never names an empty label.
TEST_F(EditorFixture, NewBmcLabelTakesItsLineInBothLists) {
  // Kinds 6 and 9 share BmcChart. New in kind 6 appends to DbmcList and an empty line to
  // BmcEntryList. The first zip answer "791" is refused with a message because entry label 2 is
  // empty, then the second showing clears the list, so 791 stays 0. Writing entry label 2 in kind
  // 9 lets "791" take label 2.
  int refusedShowings = 0;
  ui.dialogAnswers.push_back(Zips("791"));
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([&](ZipCodesDialogModel& m) {
    ++refusedShowings;
    EXPECT_EQ(m.ZipList(), "791");  // kept after the refusal
    m.SetZipList("");
    return true;
  }));
  Edit(6, [](LabelEditorModel& m) {
    m.New();
    m.SetPart(0, "ASF PHOENIX AZ");
    return m.Record(), false;
  });
  EXPECT_EQ(refusedShowings, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Label 2 of BMC/ASF Entry Labels is empty"),
            std::string::npos);
  EXPECT_EQ(tables.DbmcList(), (TextList{"", "BMC DALLAS TX", "ASF PHOENIX AZ"}));
  EXPECT_EQ(tables.BmcEntryList(), (TextList{"", "DALLAS TX 750", ""}));
  EXPECT_EQ(TextList::ReadFile(dir.File("bmcalist.dat")), tables.BmcEntryList());
  EXPECT_EQ(Value(PostalTable::BmcChart, 791), 0);

  // The entry label written, the zip codes follow.
  ui.dialogAnswers.push_back(Zips("791"));
  Edit(9, [](LabelEditorModel& m) {
    // Prev from label 1 wraps to the new label 2.
    m.Prev();
    EXPECT_EQ(m.CurrentLabel(), 2);
    m.SetPart(0, "PHOENIX AZ 850");
    return m.Record(), false;
  });
  EXPECT_EQ(Value(PostalTable::BmcChart, 791), 2);
}

// A label with zip codes cannot be emptied: the chart would name an empty label.
TEST_F(EditorFixture, LabelWithZipCodesCannotBeEmptied) {
  // SCF label 8 holds 796 and 797, so emptying its text is refused with one message and the list
  // stays as it was.
  const TextList before = tables.ScfList();
  Edit(2, [](LabelEditorModel& m) {
    while (m.CurrentLabel() != 8) m.Next();
    m.SetPart(0, "");
    EXPECT_FALSE(m.Record());
    return false;
  });
  EXPECT_EQ(tables.ScfList(), before);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("cannot be left empty"), std::string::npos);
}

struct FormCase {
  int kind;
  std::vector<std::string> parts;
};

// Each list kind requires a label form, and each case's texts break it. Record refuses, the typed
// part 0 stays, exactly one message contains ExpectedLabelForm for that list, and neither memory
// nor the file changes.
TEST_F(EditorFixture, LabelOfTheWrongFormIsRefusedAndKept) {
  const std::vector<FormCase> cases = {
      {1, {"ABILENE"}},         {2, {"BUFFALO NY"}},    {3, {"AMARILLO TX", "", "790-792"}},
      {4, {"ADC AMARILLO TX"}}, {5, {"AADC AMARILLO"}}, {6, {"DALLAS TX"}},
      {7, {"TEXAS"}},           {8, {"7900", "NM"}},    {8, {"79002", ""}}};
  for (const FormCase& c : cases) {
    const PostalTable list = PostalListKind(c.kind).list;
    const TextList before = tables.Table(list);
    const std::string fileBefore = FileText(list);
    // Cleared for each case so the count of one belongs to that case alone.
    ui.messages.clear();
    Edit(c.kind, [&](LabelEditorModel& m) {
      for (std::size_t i = 0; i < c.parts.size(); ++i) m.SetPart(static_cast<int>(i), c.parts[i]);
      EXPECT_FALSE(m.Record());
      EXPECT_EQ(m.Part(0), c.parts[0]);  // what was typed stays
      return false;
    });
    ASSERT_EQ(ui.messages.size(), 1u) << c.kind;
    EXPECT_NE(ui.messages[0].text.find(ExpectedLabelForm(list)), std::string::npos);
    EXPECT_EQ(tables.Table(list), before) << c.kind;
    EXPECT_EQ(FileText(list), fileBefore) << c.kind;
  }
}

// The file is written before the list in memory changes; a failed write changes nothing and
// opens no zip codes dialog.
TEST_F(EditorFixture, FailedWriteChangesNothing) {
  // Putting a non-empty directory where the list file goes means the file cannot be written.
  fs::remove(dir.File("tdlist.dat"));
  fs::create_directories(dir.File("tdlist.dat") + "/blocked");
  const TextList before = tables.ThreeDigitList();
  Edit(1, [](LabelEditorModel& m) {
    m.New();
    m.SetPart(0, "MIDLAND TX");
    EXPECT_FALSE(m.Record());
    EXPECT_EQ(m.Part(0), "MIDLAND TX");
    EXPECT_TRUE(m.IsNewLabel());
    return false;
  });
  EXPECT_EQ(tables.ThreeDigitList(), before);
  // Only the editor's dialog opened; no zip dialog followed the failed save.
  EXPECT_EQ(ui.dialogs, std::vector<std::string>{"TUpdateDlog"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("could not save the file tdlist.dat"), std::string::npos);
}

// A failed chart write shows the zip dialog again with the typed text. The second answer removes
// the blocking directory before OK, so the retried write succeeds. That gives two showings, with
// memory and file agreeing on 792.
TEST_F(EditorFixture, FailedChartWriteKeepsTheZipDialogOpen) {
  fs::remove(dir.File("adcchrt.dat"));
  fs::create_directories(dir.File("adcchrt.dat") + "/blocked");
  const TextList before = tables.AdcChart();
  int showings = 0;
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([&](ZipCodesDialogModel& m) {
    ++showings;
    m.SetZipList("790, 792");
    return true;
  }));
  ui.dialogAnswers.push_back(AnswerAs<ZipCodesDialogModel>([&](ZipCodesDialogModel& m) {
    ++showings;
    EXPECT_EQ(m.ZipList(), "790, 792");
    fs::remove_all(dir.File("adcchrt.dat"));
    return true;
  }));
  Edit(4, [](LabelEditorModel& m) { return m.Record(), false; });
  EXPECT_EQ(showings, 2);
  EXPECT_EQ(Value(PostalTable::AdcChart, 792), 1);
  EXPECT_EQ(TextList::ReadFile(dir.File("adcchrt.dat")), tables.AdcChart());
}

}  // namespace
}  // namespace corvant
