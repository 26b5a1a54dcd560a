#pragma once

#include <functional>

#include "app/app_state.h"
#include "common/ui.h"

namespace corvant {

inline constexpr const char* kTooSmallQuestion =
    "After removing bad zips (if any), this mailing is too small for bulk/presort rates. Do you "
    "want to sort it anyway?";

// True when the good pieces are fewer than 200 and do not weigh 50 pounds together (a piece
// weight given) or no piece weight is given.
bool MailingTooSmall(const PieceStore& pieces, const Settings& settings);

// What the user wants after a list was loaded or refused.
enum class AfterList { LoadAnother, StartSorting, Cancel };

enum class SortOutcome {
  Sorted,            // sorted, result saved, sort key files written as the preferences say
  NothingLoaded,     // no piece was loaded, or the user dropped the lists
  TooSmallDeclined,  // the user answered Cancel to the too-small question
  Refused,           // a setting or a postal list forbids the sort; the user has been told
};

// What a sort command adds between the presort and the sort key files (the report).
struct SortSteps {
  // Asked after every list while fewer than 50 are loaded, with the number loaded so far.
  std::function<AfterList(int loaded)> afterList;
  // Runs after the presort, before the sort key files; may be empty.
  std::function<void()> afterPresort;
};

// The sort commands without their windows: loads lists one after another as lists 1, 2, ...
// (at most 50), asks the too-small question, checks the settings the sort needs, sorts, saves
// the result and writes the sort key files. Run it inside RunCommand, which resets the run
// afterwards and turns a conversion or file error into its message.
SortOutcome SortLists(AppState& state, Ui& ui, const SortSteps& steps);

}  // namespace corvant
