#include "app/app_state.h"

#include "common/file_io.h"

namespace corvant {

AppState::AppState(std::string programDirectory)
    : programDir(std::move(programDirectory)), dataDir(JoinPath(programDir, "tables/")) {}

void AppState::ResetRun(RunReset what) {
  if (what == RunReset::Everything) {
    pieces.Reset();
  } else {
    pieces.zips.assign(1, 0);
    pieces.cityStates.assign(1, "0");
  }
  sort.Reset();
}

}  // namespace corvant
