#pragma once

#include <functional>
#include <string>

#include "app/app_state.h"
#include "common/ui.h"

namespace corvant {

inline constexpr const char* kTooSmallQuestion =
    "After removing bad zips (if any), this mailing is too small for bulk/presort rates. Do you "
    "want to sort it anyway?";
// The warning when the sort is done but its result could not be kept (path: the saved result,
// reason: what went wrong); the report and the sort key files still follow.
std::string ResultNotSavedMessage(const std::string& path, const std::string& reason);

// True when the good pieces are fewer than 200 and do not weigh 50 pounds together (a piece
// weight given) or no piece weight is given.
bool MailingTooSmall(const PieceStore& pieces, const Settings& settings);

// What one run command does with the lists it reads.
struct RunPlan {
  bool verify = false;        // read and check only: no question, no presort, no key files
  bool severalLists = false;  // "Load Another File?" after each list, up to 50 lists
  // Prints the report (true: the sort report after the presort; false: the verification
  // report after reading); may be empty.
  std::function<void(bool sortReport)> report;
};

enum class SortOutcome {
  Sorted,            // sorted, report printed, sort key files written as the preferences say
  Verified,          // read and checked, report printed
  NothingLoaded,     // no piece was loaded, or the user dropped the lists
  TooSmallDeclined,  // the user answered Cancel to the too-small question
  Refused,           // a setting or a postal list forbids the sort; the user has been told
};

// The one core of the four run commands (the Sort menu and corvant-cli sort and verify):
// starts from idle tables, loads the lists as lists 1, 2, ... (with the "Load Another File?"
// dialog between them when severalLists), then for a sort asks the too-small question, checks
// the settings the sort needs, sorts, saves the result, prints the report and writes the sort
// key files; for a verification prints the report. Run it inside RunCommand, which resets the
// run afterwards whatever happened and turns a conversion or file error into its message.
SortOutcome SortLists(AppState& state, Ui& ui, const RunPlan& plan);

}  // namespace corvant
