#include "app/sort_lists.h"

#include "app/load_another_dialog.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "input/list_reader.h"
#include "presort/presort_error.h"
#include "presort/run_presort.h"
#include "presort/run_reset.h"
#include "presort/sort_key_file.h"

namespace corvant {

bool MailingTooSmall(const PieceStore& pieces, const Settings& settings) {
  const int good = pieces.piecesRead - pieces.piecesRejected;
  if (good >= 200) return false;
  if (PieceWeightGiven(settings)) {
    return PieceWeight(settings) * good < 800.0;
  }
  return true;
}

std::string ResultNotSavedMessage(const std::string& path, const std::string& reason) {
  return "The sort result could not be saved as " + path + " (" + reason +
         "). Reprint Last Sort Report and Print Tray and Sack Labels will not be available for "
         "this sort.";
}

namespace {

// A new run on idle tables, whatever the last run left behind: no pieces, no lists, every sort
// work table at its placeholder, the picture cleared and its captions empty.
void ClearRunState(AppState& state, Ui& ui) {
  ResetRun(state.pieces, state.sort, RunReset::Everything);
  ProgressView& view = ui.Progress();
  ClearProgressPicture(view);
  view.SetTopLabel("");
  view.SetBottomLabel("");
  view.SetSticker("");
}

// Loads the lists of the run; false when the user dropped them in "Load Another File?".
bool LoadLists(AppState& state, Ui& ui, const RunPlan& plan) {
  PieceStore& pieces = state.pieces;
  ListInput in{state.tables, state.settings, pieces, ui};
  const char* mode = plan.verify ? "verify" : "sort";
  if (!plan.severalLists) {
    pieces.currentListNumber = 1;
    LoadMailingList(in, mode);
    return true;
  }
  for (;;) {
    // The reader counts only the lists it adds: a refused list or a cancelled file dialog
    // leaves the count as it was, and the next file gets the same number.
    pieces.currentListNumber += 1;
    LoadMailingList(in, mode);
    if (pieces.currentListNumber >= kMaxLists) return true;
    LoadAnotherDialogModel dialog(pieces.currentListNumber,
                                  plan.verify ? "Start Verifying" : "Start Sorting");
    if (!ui.RunDialog(dialog)) {
      pieces.piecesRead = 0;
      return false;
    }
    if (dialog.StartChosen()) return true;
  }
}

}  // namespace

SortOutcome SortLists(AppState& state, Ui& ui, const RunPlan& plan) {
  ClearRunState(state, ui);
  PieceStore& pieces = state.pieces;
  if (!LoadLists(state, ui, plan) || pieces.piecesRead <= 0) return SortOutcome::NothingLoaded;

  if (plan.verify) {
    if (plan.report) plan.report(false);
    return SortOutcome::Verified;
  }

  if (MailingTooSmall(pieces, state.settings) &&
      ui.Message(MsgKind::Information, kTooSmallQuestion, MsgButtons::OkCancel) != MsgResult::Ok) {
    return SortOutcome::TooSmallDeclined;
  }
  if (!SortSettingsReady(state.tables, state.settings, ui)) return SortOutcome::Refused;

  PresortContext ctx{state.tables, state.settings, pieces, state.sort, ui};
  try {
    RunPresort(ctx, state.programDir);
  } catch (const PresortError& e) {
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Error, e.what(), MsgButtons::Cancel);
    return SortOutcome::Refused;
  } catch (const FileError& e) {
    // Saving the result is the presort's last step and its only file work: the sort itself is
    // whole, so the run goes on without its saved result.
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Warning, ResultNotSavedMessage(e.Path(), e.what()), MsgButtons::Ok);
  }
  if (plan.report) plan.report(true);
  WriteSortKeyFile(ctx, state.programDir);
  return SortOutcome::Sorted;
}

}  // namespace corvant
