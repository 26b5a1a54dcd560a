// The bundled sample lists must stay in step with the shipped tables: every record is a zip,
// city and state the tables accept, apart from the bad zips put in on purpose.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/load_tables.h"
#include "common/convert.h"
#include "common/testing/scripted_ui.h"
#include "settings/settings.h"

namespace corvant {
namespace {

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == sep) {
      fields.emplace_back();
    } else if (c != '"') {
      fields.back() += c;
    }
  }
  return fields;
}

class SampleListsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTablesAndSettings(state, ui));
    ASSERT_TRUE(ui.messages.empty());
  }

  // Why the tables refuse a 5-digit zip with its city and state, or "" when they accept it.
  std::string Problem(const std::string& zipText, const std::string& city,
                      const std::string& stateText) const {
    if (zipText.size() != 5 && !(zipText.size() == 10 && zipText[5] == '-')) return "length";
    const int zip = StrToInt(zipText.substr(0, 5));
    if (zip < 100 || !state.tables.AreaExists(zip / 100)) return "area";
    if (state.tables.StateOfZip(zip) != stateText) return "state";
    const int v = state.tables.ChartValue(PostalTable::ThreeDigitChart, zip / 100);
    if (v < 0) {
      const std::string& area = state.tables.ThreeDigitList()[-v];
      if (area.substr(0, area.size() - 3) != city) return "city";
    }
    return "";
  }

  ScriptedUi ui;
  AppState state{CORVANT_BINARY_DIR};
};

TEST_F(SampleListsTest, TheTabListHasThreeBadZipsAndIsClusteredForTrays) {
  const TextList list =
      TextList::ReadFile(std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt");
  std::map<std::string, int> problems;
  std::map<int, int> perZip;
  for (const auto& line : list.Lines()) {
    const auto f = Split(line, '\t');
    ASSERT_EQ(f.size(), 5u) << line;
    const std::string why = Problem(f[4], f[2], f[3]);
    if (!why.empty()) {
      ++problems[why];
    } else {
      ++perZip[StrToInt(f[4])];
    }
  }
  EXPECT_EQ(problems, (std::map<std::string, int>{{"area", 1}, {"length", 1}, {"state", 1}}));
  // One zip fills a 5-digit tray at the shipped full-tray threshold.
  EXPECT_GE(perZip[78704], SettingInt(state.settings.mailType, mailtype::kFullTrayThreshold));
}

TEST_F(SampleListsTest, TheMergeAndCommaListsAreClean) {
  const std::string dir = std::string(CORVANT_SOURCE_DIR) + "/examples/";
  const TextList merge = TextList::ReadFile(dir + "sample-merge.txt");
  ASSERT_GT(merge.Count(), 1);
  EXPECT_EQ(Split(merge[0], ','),
            (std::vector<std::string>{"name", "address", "city", "state", "zip"}));
  for (int i = 1; i < merge.Count(); ++i) {
    const auto f = Split(merge[i], ',');
    ASSERT_EQ(f.size(), 5u) << merge[i];
    EXPECT_EQ(Problem(f[4], f[2], f[3]), "") << merge[i];
  }
  // name, address, "CITY, ST", zip+4: the city and state share one quoted field.
  const TextList comma = TextList::ReadFile(dir + "sample-comma.txt");
  for (const auto& line : comma.Lines()) {
    const auto f = Split(line, ',');
    ASSERT_EQ(f.size(), 5u) << line;
    EXPECT_EQ(Problem(f[4], f[2], Trim(f[3])), "") << line;
  }
}

}  // namespace
}  // namespace corvant
