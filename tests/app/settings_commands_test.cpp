// The Settings menu's commands and Print Rate Charts, on the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/commands.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "settings/settings_dialogs.h"

namespace corvant {
namespace {

// Members initialize in declaration order, so `dir` must stay above `state`, whose data directory
// is built from `dir.Path()`. The constructor copies the shipped tables in and then loads them. A
// load failure is only an `EXPECT`, so the test goes on and fails later where it matters.
struct CommandFixture {
  TempDir dir;
  AppState state{dir.Path() + "/"};
  ScriptedUi ui;
  CommandFixture() {
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    EXPECT_TRUE(LoadTablesAndSettings(state, ui));
  }
  // Reads a file from `state.dataDir`, which lets tests check what the command actually saved
  // rather than only the in-memory settings.
  TextList OnDisk(const char* file) const {
    return TextList::ReadFile(JoinPath(state.dataDir, file));
  }
  // Finds the menu command whose item string equals `item`. An unknown item fails the test and
  // returns false without running anything. Otherwise it returns the command's own result.
  bool Run(const char* item) {
    const auto& commands = MenuCommands();
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [&](const MenuCommand& c) { return std::string(c.item) == item; });
    EXPECT_NE(it, commands.end()) << item;
    return it != commands.end() && RunMenuCommand(state, ui, *it);
  }
};

// Each dialog answer is queued before its command runs and is taken by the dialog that command
// shows. Returning true confirms the dialog, and the assertions inside the lambda check the
// captions the model offers.
TEST(SettingsCommandsTest, EachDialogSavesItsFileFromTheMenu) {
  CommandFixture f;
  f.ui.dialogAnswers.push_back(AnswerAs<MailTypeDialogModel>([](MailTypeDialogModel& m) {
    EXPECT_EQ(m.FirstWeightCaption(), "2.9306 or less");
    m.MailTypeClick(2);
    m.SetTrayMax("100");
    return true;
  }));
  ASSERT_TRUE(f.Run("MailType1"));
  EXPECT_EQ(f.OnDisk(kMailTypeFile), (TextList{"", "2", "0", "0", "0", "1", "76", "100"}));
  // After saving, the in-memory mail type settings equal the file, so the command kept both in
  // step.
  EXPECT_EQ(f.state.settings.mailType, f.OnDisk(kMailTypeFile));

  f.ui.dialogAnswers.push_back(AnswerAs<MailerDialogModel>([](MailerDialogModel& m) {
    EXPECT_EQ(m.SendCaption(1).substr(m.SendCaption(1).size() - 4), " SCF");
    m.MlrSendClick(1);
    return true;
  }));
  ASSERT_TRUE(f.Run("MailerInformation"));
  EXPECT_EQ(f.OnDisk(kMailerFile)[4], "1");

  f.ui.dialogAnswers.push_back(AnswerAs<PrefsDialogModel>([](PrefsDialogModel& m) {
    m.SetChecked(0, true);
    return true;
  }));
  ASSERT_TRUE(f.Run("Preferences"));
  EXPECT_EQ(f.OnDisk(kPrefsFile)[1], "t");

  f.ui.dialogAnswers.push_back(AnswerAs<LabelFontsDialogModel>([](LabelFontsDialogModel& m) {
    EXPECT_EQ(m.FontNames(),
              (std::vector<std::string>{"Arial", "Courier New", "Times New Roman"}));
    m.Select(1);
    return true;
  }));
  ASSERT_TRUE(f.Run("SetLabelFonts1"));
  EXPECT_EQ(f.OnDisk(kFontsFile)[1], "Courier New");
  // `ui.dialogs` records the form name of each dialog shown, in order, which proves each menu item
  // opened its own dialog.
  EXPECT_EQ(f.ui.dialogs, (std::vector<std::string>{"TMailTypeDlog", "TMlrInfoDlog", "TPrefDlog",
                                                    "TLabelFontsDlg"}));
}

TEST(SettingsCommandsTest, CancelChangesNothing) {
  CommandFixture f;
  const Settings before = f.state.settings;
  for (const char* item : {"MailType1", "MailerInformation", "Preferences", "SetLabelFonts1"}) {
    f.ui.dialogAnswers.push_back(PressCancel());
    // A cancelled dialog is not a failed command, so `Run` still returns true.
    ASSERT_TRUE(f.Run(item));
  }
  EXPECT_EQ(f.state.settings.mailType, before.mailType);
  EXPECT_EQ(f.state.settings.mailer, before.mailer);
  EXPECT_EQ(f.state.settings.prefs, before.prefs);
  EXPECT_EQ(f.state.settings.fonts, before.fonts);
  // The fonts file on disk is compared as well, so a cancel must not rewrite it.
  EXPECT_EQ(f.OnDisk(kFontsFile), before.fonts);
}

// A weight that is no number ends the command with the conversion message; the sort keeps the
// settings of the file.
TEST(SettingsCommandsTest, AConversionErrorEndsTheCommandAndKeepsTheSettings) {
  CommandFixture f;
  const TextList before = f.state.settings.mailType;
  f.ui.dialogAnswers.push_back(AnswerAs<MailTypeDialogModel>([](MailTypeDialogModel& m) {
    m.PcWtEnter();
    m.SetPcWt("1.2.3");
    return true;
  }));
  // The conversion failure makes the command return false. It shows exactly one error message and
  // saves neither the settings nor the file.
  EXPECT_FALSE(f.Run("MailType1"));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].kind, MsgKind::Error);
  EXPECT_EQ(f.state.settings.mailType, before);
  EXPECT_EQ(f.OnDisk(kMailTypeFile), before);
}

// One document reaches the printer with one "Title " line. The print dialog is asked for no page
// numbers.
TEST(SettingsCommandsTest, PrintRateChartsPrintsOnThePrinter) {
  CommandFixture f;
  ASSERT_TRUE(f.Run("PrintRateCharts"));
  EXPECT_EQ(f.ui.printer.Documents(), 1);
  EXPECT_EQ(f.ui.printer.Recording().LinesStartingWith("Title "),
            std::vector<std::string>{"Title Corvant Rates Chart"});
  EXPECT_FALSE(f.ui.printDialogs.at(0).pageNumbers);
}

}  // namespace
}  // namespace corvant
