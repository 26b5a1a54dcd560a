// The bundled sample lists must stay in step with the reader and the shipped tables: each is
// read with the proposed fields, and only the bad zips put in on purpose are refused or flagged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/load_tables.h"
#include "common/testing/scripted_ui.h"
#include "input/list_reader.h"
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

}  // namespace
}  // namespace corvant
