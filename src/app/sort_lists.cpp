#include "app/sort_lists.h"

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

namespace {

// A new run: no pieces, no lists, no sort tables, the picture cleared and its captions empty.
void StartNewRun(AppState& state, Ui& ui) {
  ResetRun(state.pieces, state.sort, RunReset::Everything);
  ProgressView& view = ui.Progress();
  ClearProgressPicture(view);
  view.SetTopLabel("");
  view.SetBottomLabel("");
  view.SetSticker("");
}

}  // namespace

SortOutcome SortLists(AppState& state, Ui& ui, const SortSteps& steps) {
  StartNewRun(state, ui);
  PieceStore& pieces = state.pieces;
  ListInput in{state.tables, state.settings, pieces, ui};
  for (;;) {
    // The reader counts only the lists it adds, so the count is right after a refused list.
    pieces.currentListNumber += 1;
    LoadMailingList(in, "sort");
    if (pieces.currentListNumber >= kMaxLists) break;
    const AfterList next = steps.afterList(pieces.currentListNumber);
    if (next == AfterList::Cancel) {
      pieces.piecesRead = 0;
      return SortOutcome::NothingLoaded;
    }
    if (next == AfterList::StartSorting) break;
  }
  if (pieces.piecesRead <= 0) return SortOutcome::NothingLoaded;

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
  }
  if (steps.afterPresort) steps.afterPresort();
  WriteSortKeyFile(ctx, state.programDir);
  return SortOutcome::Sorted;
}

}  // namespace corvant
