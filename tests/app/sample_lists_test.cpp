// The bundled sample lists must stay in step with the reader, the presort and the shipped
// tables: each is read with the proposed fields, only the bad zips put in on purpose are refused
// or flagged, and each example sorts to the result that examples/README.md promises for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/load_tables.h"
#include "app/sort_lists.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "input/list_reader.h"
#include "print/labels.h"
#include "print/memos.h"
#include "print/postage.h"
#include "settings/settings.h"

namespace corvant {
namespace {

struct SampleCase {
  const char* file;
  int read;
  std::vector<int> oddCodes;  // the rejected and flagged piece codes, in list order
  std::string firstCityState;
};

class SampleListsTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleListsTest, ReadsWithTheProposedFields) {
  const SampleCase& c = GetParam();
  AppState state(CORVANT_BINARY_DIR);
  ScriptedUi ui;
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  ui.openAnswers.push_back(std::string(CORVANT_SOURCE_DIR) + "/examples/" + c.file);
  ui.dialogAnswers.push_back(PressOk());  // OK on the field dialog as proposed
  ListInput in{state.tables, state.settings, state.pieces, ui};
  state.pieces.currentListNumber = 1;

  EXPECT_NE(LoadMailingList(in, "verify"), "");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(state.pieces.piecesRead, c.read);
  std::vector<int> odd;
  for (int code : state.pieces.zips) {
    if (code < 0 || code >= kZipLimit) odd.push_back(code);
  }
  EXPECT_EQ(odd, c.oddCodes);
  ASSERT_GT(state.pieces.cityStates.size(), 1u);
  EXPECT_EQ(state.pieces.cityStates[1], c.firstCityState);

  if (std::string(c.file) == "sample-list.txt") {
    // One zip is busy enough for a 5-digit tray at the shipped full-tray threshold.
    int busy = 0;
    for (int code : state.pieces.zips) busy += code == 78704;
    EXPECT_GE(busy, SettingInt(state.settings.mailType, mailtype::kFullTrayThreshold));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SampleListsTest,
    testing::Values(
        // Too few digits, no such 3-digit area, a state that does not match (flagged only).
        SampleCase{"sample-list.txt", 982, {-207870, -600213, 378702}, "MARSHALL AR"},
        SampleCase{"sample-merge.txt", 30, {}, "CHICAGO IL"},
        SampleCase{"sample-comma.txt", 25, {}, "SAN FRANCISCO CA"}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(7, name.size() - 11);  // "sample-list.txt" -> "list"
    });

// One example of examples/README.md sorted with the settings its line names.
struct ExampleCase {
  const char* name;
  const char* file;
  std::array<const char*, 5> mailType;  // mailtype.dat lines 1 to 5
  const char* rejectMismatches;         // prefs.dat lines 1 and 2 (state, city)
  int read;
  std::vector<std::string> levels;  // every level of the trays or sacks made
  std::string part;                 // the postage statement part, its first letter
  // Postage chart lines that must charge something: entry, the line's place in its entry
  // group, its kind and its rate line (regular numbering; nonprofit mailings read 43 further on).
  struct Charged {
    const char* entry;
    int place;
    const char* kind;
    int rateLine;
  };
  std::vector<Charged> charged;
  // Pieces by problem (2 malformed, 3 state, 4 city, 6 no such area) and whether they are
  // still in the mailing.
  std::map<std::pair<int, bool>, int> problems;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class ExampleResultsTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleResultsTest, SortsToWhatTheReadmeSays) {
  const ExampleCase& c = GetParam();
  TempDir dir;
  const std::string data = CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  // The settings as the user sets them in the Mail Type and Preferences dialogs.
  TextList mailType = TextList::ReadFile(JoinPath(data, kMailTypeFile));
  for (int line = 1; line <= 5; ++line) mailType[line] = c.mailType[line - 1];
  mailType.WriteFile(JoinPath(data, kMailTypeFile));
  TextList prefs = TextList::ReadFile(JoinPath(data, kPrefsFile));
  prefs[prefs::kSkipState] = prefs[prefs::kSkipCity] = c.rejectMismatches;
  prefs[prefs::kReport] = "t";
  prefs.WriteFile(JoinPath(data, kPrefsFile));

  AppState state(dir.Path());
  ScriptedUi ui;
  ASSERT_TRUE(LoadTablesAndSettings(state, ui));
  ui.openAnswers.push_back(std::string(CORVANT_SOURCE_DIR) + "/examples/" + c.file);
  ui.dialogAnswers.push_back(PressOk());  // the fields as proposed
  RunPlan plan;
  plan.report = [&](bool sortReport) { PrintRunReport(state, ui, sortReport); };
  ASSERT_EQ(SortLists(state, ui, plan), SortOutcome::Sorted);
  EXPECT_TRUE(ui.messages.empty());  // big enough, nothing refused
  EXPECT_EQ(state.pieces.piecesRead, c.read);

  // Levels: the ones the labels name, as corvant-cli counts them.
  std::set<std::string> reached;
  const LabelSources sources{state.sort, state.settings, state.tables};
  for (int k = 1; k < state.sort.nextOutput; ++k) reached.insert(LabelText(sources, k).levelWord);
  EXPECT_EQ(reached, std::set<std::string>(c.levels.begin(), c.levels.end()));

  // Postage: the statement part, and each claimed chart line charges pieces (or pounds) at its
  // rate from the rate table.
  const Postage postage = ComputePostage(state.sort, state.pieces, state.settings);
  EXPECT_EQ(postage.partText.substr(0, 1), c.part);
  const int rateOffset = c.mailType[1] == std::string("1") ? kRateCount / 2 : 0;
  for (const auto& want : c.charged) {
    std::vector<PostageLine> group;
    for (const PostageLine& l : postage.lines) {
      if (l.entry == want.entry) group.push_back(l);
    }
    ASSERT_LT(want.place, static_cast<int>(group.size())) << want.entry;
    const PostageLine& line = group[static_cast<std::size_t>(want.place)];
    EXPECT_EQ(line.kind, want.kind);
    EXPECT_EQ(line.rateText, SettingText(state.settings.rates, want.rateLine + rateOffset));
    EXPECT_GT(line.charge, 0.0f) << want.entry << " " << want.kind;
  }
  if (c.part == "D") {
    EXPECT_GT(PieceWeight(state.settings), BreakEvenWeight(state.settings));
    EXPECT_FALSE(postage.totalWeight.empty());
  }
  // The printed summary page says which part to fill in.
  const auto& log = ui.printer.Recording().Log();
  const std::string partLine = "Postage Computation - Enter on back of form in Part " + c.part;
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
    return l.find(partLine) != std::string::npos;
  }));

  // Bad zips of each kind, and the report's list of them line by line.
  std::map<std::pair<int, bool>, int> problems;
  int rejected = 0;
  for (std::size_t i = 1; i < state.pieces.zips.size(); ++i) {
    const int code = state.pieces.zips[i];
    if (code < 0) ++rejected;
    if (ProblemCode(code) != 0) ++problems[{ProblemCode(code), code > 0}];
  }
  EXPECT_EQ(problems, c.problems);
  EXPECT_EQ(state.pieces.piecesRejected, rejected);
  std::map<int, int> byProblem;
  for (const auto& [problem, count] : c.problems) byProblem[problem.first] += count;
  for (const auto& [problem, count] : byProblem) {
    const std::string reason = Reasons().at(static_cast<std::size_t>(problem));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& l) { return l.ends_with(" " + reason); }),
              count)
        << reason;
  }
}

constexpr std::array<const char*, 5> kLetters(const char* type) {
  return {type, "0", "0", "0", "1"};
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleResultsTest,
    testing::Values(
        ExampleCase{"LettersNonautomation",
                    "letters-every-level.txt",
                    kLetters("0"),
                    "f",
                    1265,
                    {"5-digit", "3-digit", "ADC", "mixed adc"},
                    "B",
                    {{"None", 0, "3/5 Letter", 2}, {"None", 1, "Basic Letter", 1}},
                    {}},
        ExampleCase{"LettersUpgradable",
                    "letters-every-level.txt",
                    kLetters("1"),
                    "f",
                    1265,
                    {"5-digit", "3-digit", "AADC", "mixed aadc"},
                    "B",
                    {{"None", 0, "3/5 Letter", 2}, {"None", 1, "Basic Letter", 1}},
                    {}},
        ExampleCase{"LettersAutomation",
                    "letters-every-level.txt",
                    kLetters("2"),
                    "f",
                    1265,
                    {"5-digit", "3-digit scheme", "3-digit", "AADC", "mixed aadc"},
                    "A",
                    {{"None", 0, "5-Digit Letter", 5},
                     {"None", 1, "3-Digit Letter", 4},
                     {"None", 2, "Basic Letter", 3}},
                    {}},
        ExampleCase{"FlatsAutomation",
                    "flats-sacks.txt",
                    {"2", "0", "1", "0", "1"},
                    "f",
                    554,
                    {"5-digit", "3-digit", "ADC", "mixed adc"},
                    "A",
                    {{"None", 0, "3/5 Flat", 19}, {"None", 1, "Basic Flat", 18}},
                    {}},
        ExampleCase{"FlatsNonautomation",
                    "flats-sacks.txt",
                    {"0", "0", "1", "0", "1"},
                    "f",
                    554,
                    {"5-digit", "3-digit", "ADC", "mixed adc"},
                    "B",
                    {{"None", 0, "3/5 Nonletter", 17}, {"None", 1, "Basic Nonletter", 16}},
                    {}},
        ExampleCase{"NonprofitPoundRates",
                    "nonprofit-pound-rates.txt",
                    {"0", "1", "1", "1", "3.5"},
                    "f",
                    310,
                    {"5-digit", "3-digit", "mixed adc"},
                    "D",
                    {{"None", 0, "3/5 Nonautomation", 29},
                     {"None", 1, "  plus", 33},  // by the pound
                     {"None", 2, "Basic Nonautomation", 28},
                     {"None", 3, "  plus", 32}},
                    {}},
        ExampleCase{"DemoList",
                    "sample-list.txt",
                    kLetters("0"),
                    "f",
                    982,
                    {"5-digit", "3-digit", "mixed adc"},
                    "B",
                    {{"None", 0, "3/5 Letter", 2}, {"None", 1, "Basic Letter", 1}},
                    {{{2, false}, 1}, {{6, false}, 1}, {{3, true}, 1}}},
        ExampleCase{"RejectedZipsFlagged",
                    "rejected-zips.txt",
                    kLetters("0"),
                    "f",
                    269,
                    {"3-digit", "mixed adc"},
                    "B",
                    {{"None", 0, "3/5 Letter", 2}},
                    {{{2, false}, 7}, {{6, false}, 3}, {{3, true}, 4}, {{4, true}, 3}}},
        ExampleCase{"RejectedZipsRejected",
                    "rejected-zips.txt",
                    kLetters("0"),
                    "t",
                    269,
                    {"3-digit", "mixed adc"},
                    "B",
                    {{"None", 0, "3/5 Letter", 2}},
                    {{{2, false}, 7}, {{6, false}, 3}, {{3, false}, 4}, {{4, false}, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvant
