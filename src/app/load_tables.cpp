/*
 * Loads the postal tables and the settings files into fresh local objects and checks them. Only
 * after that are they moved into AppState, so a failed check leaves memory as it was.
 * DataFileNames fixes the loading order: the postal tables by enum index, then the five settings
 * files. The loop maps those onto settingLists by position.
 */
#include "app/load_tables.h"

#include "app/table_check.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "presort/run_reset.h"
#include "tables/postal_tables.h"

namespace corvant {

const std::vector<std::string>& DataFileNames() {
  // Built once: kPostalTableCount table names in enum order, followed by the five settings file
  // names.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int t = 0; t < kPostalTableCount; ++t) {
      n.emplace_back(PostalTableFile(static_cast<PostalTable>(t)));
    }
    for (const char* s : {kMailTypeFile, kMailerFile, kPrefsFile, kFontsFile, kRatesFile}) {
      n.emplace_back(s);
    }
    return n;
  }();
  return names;
}

bool LoadTablesAndSettings(AppState& state, Ui& ui) {
  // What a killed run left half written goes first; the files it was writing are as they were.
  RemoveStaleTempFiles(state.programDir);
  RemoveStaleTempFiles(state.dataDir);
  state.tablesLoadFailed = false;
  // Only the three-digit chart file is tested, as the sign that the tables folder exists at all.
  if (!FileExists(JoinPath(state.dataDir, PostalTableFile(PostalTable::ThreeDigitChart)))) {
    ui.Message(MsgKind::Error, kTablesMissingMessage, MsgButtons::Cancel);
    state.tablesLoadFailed = true;
    return false;
  }

  PostalTables tables;
  Settings settings;
  TextList* settingLists[] = {&settings.mailType, &settings.mailer, &settings.prefs,
                              &settings.fonts, &settings.rates};
  std::vector<std::string> failed;
  std::vector<bool> loaded(kPostalTableCount, true);
  const auto& names = DataFileNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // An index below kPostalTableCount is table i. A higher index picks settingLists[i -
    // kPostalTableCount], so this array's order must match the names' order.
    TextList* target = i < kPostalTableCount ? &tables.Table(static_cast<PostalTable>(i))
                                             : settingLists[i - kPostalTableCount];
    try {
      *target = TextList::ReadFile(JoinPath(state.dataDir, names[i]));
    } catch (const FileError&) {
      failed.push_back(names[i]);
      // Unreadable postal tables are marked in loaded, which is passed to CheckPostalTables. An
      // unreadable settings file is only named in the message.
      if (i < kPostalTableCount) loaded[i] = false;
    }
  }

  // A damaged list would fail a lookup in the middle of a sort, or worse pass unnoticed.
  const std::vector<TableProblem> problems = CheckPostalTables(tables, loaded);
  if (!problems.empty()) {
    std::string text = kTablesDamagedPrefix + ProblemText(problems.front());
    // For example, 3 problems show the first one followed by ", and 2 more problems".
    if (problems.size() == 2) text += ", and one more problem";
    if (problems.size() > 2) text += ", and " + IntToStr(problems.size() - 1) + " more problems";
    text += std::string(".") + kTablesDamagedEnd;
    ui.Message(MsgKind::Error, text, MsgButtons::Ok);
    state.tablesLoadFailed = true;
    return false;
  }

  state.tables = std::move(tables);
  state.settings = std::move(settings);
  // This is a full reset with RunReset::Everything, counters included, unlike the KeepCounts reset
  // after each command.
  ResetRun(state.pieces, state.sort, RunReset::Everything);

  // Unreadable files do not fail the load: their lists stay as default-constructed and the call
  // still returns true after the message.
  if (!failed.empty()) {
    std::string text = kTablesUnreadablePrefix;
    for (std::size_t i = 0; i < failed.size(); ++i) {
      if (i > 0) text += ", ";
      text += failed[i];
    }
    text += ".";
    ui.Message(MsgKind::Error, text, MsgButtons::Ok);
  }
  return true;
}

}  // namespace corvant
