/*
 * Runs sort and verify from the command line. The list files given as arguments go into a CliUi
 * that answers the program's questions, a ReportOption can point the printer at a PDF, and
 * SortLists does the work inside RunCommand. After a sort, Summarize reads the piece counts,
 * receptacles per level and key files written out of the state before the run is reset.
 * PrintSummary then writes them to standard output unless --quiet is given. Verify prints only the
 * piece counts and the report's file.
 */
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/command_frame.h"
#include "app/commands.h"
#include "app/load_tables.h"
#include "app/sort_lists.h"
#include "cli/cli.h"
#include "cli/cli_ui.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "input/piece_store.h"
#include "presort/sort_key_file.h"
#include "presort/sort_result.h"
#include "print/labels.h"
#include "qt/render/pdf_printer.h"

namespace corvant::cli {

namespace {

// What a finished sort tells on standard output.
struct SortSummary {
  int piecesRead = 0;
  int piecesRejected = 0;
  std::string unit;                                 // "trays" or "sacks"
  std::vector<std::pair<std::string, int>> levels;  // receptacles by level, in sort order
  std::string result;                               // the saved sort result
  std::vector<std::string> keyFiles;                // the sort key files written
  std::string printout;                             // the report's PDF; empty for none
};

// Counts receptacles per level. It asks the label text for each receptacle number k, from 1 up to
// but not including nextOutput.
SortSummary Summarize(const AppState& state) {
  SortSummary s;
  s.piecesRead = state.pieces.piecesRead;
  s.piecesRejected = state.pieces.piecesRejected;
  s.unit = IsFlats(state.sort.mailCode) ? "sacks" : "trays";
  // The level is the one the receptacle's label names.
  const LabelSources sources{state.sort, state.settings, state.tables};
  for (int k = 1; k < state.sort.nextOutput; ++k) {
    const std::string level = LabelText(sources, k).levelWord;
    // The linear search keeps levels in the order they were first met: labels with the levels A,
    // B, A give (A, 2) then (B, 1).
    auto it = s.levels.begin();
    while (it != s.levels.end() && it->first != level) ++it;
    if (it == s.levels.end()) {
      s.levels.emplace_back(level, 1);
    } else {
      ++it->second;
    }
  }
  s.result = JoinPath(state.programDir, kSortResultFile);
  // Key files are listed only when the output preference is "t".
  if (SettingText(state.settings.prefs, prefs::kOutput) == "t") {
    // One file is listed per list, up to currentListNumber and kMaxLists. The loop stops at the
    // first list whose end equals piecesRead: with listEnds[1] = 100 and 100 pieces read, only
    // file 1 is listed.
    for (int n = 1; n <= state.pieces.currentListNumber && n <= kMaxLists; ++n) {
      s.keyFiles.push_back(SortKeyFileName(state.programDir, n));
      if (state.pieces.listEnds[static_cast<std::size_t>(n)] == state.pieces.piecesRead) break;
    }
  }
  return s;
}

void PrintSummary(const SortSummary& s) {
  std::string out = "Pieces read: " + IntToStr(s.piecesRead) + "\n";
  out += "Pieces rejected: " + IntToStr(s.piecesRejected) + "\n";
  // The total is the sum over all levels, so it equals the number of receptacles counted in
  // Summarize.
  int total = 0;
  for (const auto& level : s.levels) total += level.second;
  out += (s.unit == "sacks" ? "Sacks: " : "Trays: ") + IntToStr(total) + "\n";
  for (const auto& [level, count] : s.levels) {
    out += "  " + level + ": " + IntToStr(count) + "\n";
  }
  out += "Sort result: " + s.result + "\n";
  std::string keys;
  for (const auto& name : s.keyFiles) keys += (keys.empty() ? "" : ", ") + name;
  out += "Sort key files: " +
         (keys.empty() ? std::string("none (the preferences ask for none)") : keys) + "\n";
  out += "Printout: " + (s.printout.empty() ? std::string("none") : s.printout) + "\n";
  std::fputs(out.c_str(), stdout);
}

// The field options of sort and verify, and the check of their lists.
CliUi::FieldOptions FieldOptionsOf(const CommandContext& ctx, bool sort) {
  CliUi::FieldOptions fields;
  // Each field option that is not given becomes -1.
  fields.zip = ctx.IntValue("zip", -1);
  fields.city = ctx.IntValue("city", -1);
  fields.state = ctx.IntValue("state", -1);
  fields.cityState = ctx.IntValue("city-state", -1);
  // The positional arguments are the lists; there must be from one to kMaxLists of them.
  if (ctx.args.empty()) throw UsageError(sort ? "no list to sort" : "no list to verify");
  if (ctx.args.size() > static_cast<std::size_t>(kMaxLists)) {
    throw UsageError("at most " + IntToStr(kMaxLists) + " lists can be " +
                     (sort ? "sorted" : "verified") + " together");
  }
  return fields;
}

// --report FILE.pdf: the report of the run printed to that PDF (with --pages as its range).
class ReportOption {
 public:
  ReportOption(const CommandContext& ctx, CliUi& ui, AppState& state) : file_(ctx.Value("report")) {
    if (ctx.Has("pages") && !ctx.Has("report")) throw UsageError("--pages needs --report");
    if (ctx.Has("report") && file_.empty()) throw UsageError("--report needs a file name");
    // Without --report nothing more is set up, and AddTo adds no report step.
    if (file_.empty()) return;
    state.printDialog = PagesOption(ctx);
    // gui_ is declared before printer_, and members are destroyed in reverse order, so the
    // headless gui outlives the PdfPrinter.
    gui_ = std::make_unique<HeadlessGui>();
    printer_ = std::make_unique<PdfPrinter>(file_);
    ui.SetPrinter(printer_.get());
  }
  // Puts the report step into the run, when a report was asked for.
  void AddTo(RunPlan& plan, AppState& state, Ui& ui) const {
    if (file_.empty()) return;
    // The step captures state and ui by reference, so both must outlive the plan's use of it; in
    // both commands they outlive RunCommand.
    plan.report = [&state, &ui](bool sortReport) { PrintRunReport(state, ui, sortReport); };
  }
  const std::string& File() const { return file_; }

 private:
  std::string file_;
  std::unique_ptr<HeadlessGui> gui_;
  std::unique_ptr<PdfPrinter> printer_;
};

}  // namespace

int SortCommand(const CommandContext& ctx) {
  CliUi::FieldOptions fields = FieldOptionsOf(ctx, true);
  const std::deque<std::string> lists(ctx.args.begin(), ctx.args.end());
  CliUi ui(lists, fields, ctx.Has("yes"));
  AppState state(ctx.programDir);
  // Built before the tables load, so a wrong --report or --pages is reported before any loading.
  const ReportOption report(ctx, ui, state);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  SortOutcome outcome = SortOutcome::NothingLoaded;
  SortSummary summary;
  RunCommand(state, ui, [&] {
    RunPlan plan;
    plan.severalLists = true;  // lists 1, 2, ... as given
    report.AddTo(plan, state, ui);
    outcome = SortLists(state, ui, plan);
    // The run is reset when the command ends: what the summary tells is taken now.
    if (outcome == SortOutcome::Sorted) summary = Summarize(state);
    // The printout is recorded whatever the outcome, but it is printed only with the summary of a
    // Sorted run.
    summary.printout = report.File();
  });
  // A failure or a refused list exits with kExitMessage before the outcome is looked at.
  if (ui.Failed() || ui.ListRefused()) return kExitMessage;
  // Outcomes other than Sorted and TooSmallDeclined exit with kExitDone and print nothing.
  if (outcome == SortOutcome::TooSmallDeclined) return kExitTooSmall;
  if (outcome == SortOutcome::Sorted && !ctx.Has("quiet")) PrintSummary(summary);
  return kExitDone;
}

int VerifyCommand(const CommandContext& ctx) {
  const std::deque<std::string> lists(ctx.args.begin(), ctx.args.end());
  CliUi ui(lists, FieldOptionsOf(ctx, false), false);
  AppState state(ctx.programDir);
  const ReportOption report(ctx, ui, state);
  if (!LoadTablesAndSettings(state, ui)) return kExitMessage;
  SortOutcome outcome = SortOutcome::NothingLoaded;
  int read = 0;
  int rejected = 0;
  RunCommand(state, ui, [&] {
    RunPlan plan;
    plan.verify = true;
    plan.severalLists = true;
    report.AddTo(plan, state, ui);
    outcome = SortLists(state, ui, plan);
    // The counts are copied inside the run because the state is reset when the command ends.
    read = state.pieces.piecesRead;
    rejected = state.pieces.piecesRejected;
  });
  if (ui.Failed() || ui.ListRefused()) return kExitMessage;
  // Other outcomes print nothing but still exit with kExitDone.
  if (outcome == SortOutcome::Verified) {
    const std::string out =
        "Pieces read: " + IntToStr(read) + "\nPieces rejected: " + IntToStr(rejected) + "\n" +
        (report.File().empty() ? std::string() : "Printout: " + report.File() + "\n");
    std::fputs(out.c_str(), stdout);
  }
  return kExitDone;
}

}  // namespace corvant::cli
