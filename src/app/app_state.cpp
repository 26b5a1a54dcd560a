/*
 * Constructs AppState and derives dataDir from programDir, which is declared before it.
 */
#include "app/app_state.h"

#include "common/file_io.h"

namespace corvant {

AppState::AppState(std::string programDirectory)
    : programDir(std::move(programDirectory)), dataDir(JoinPath(programDir, "tables/")) {}

}  // namespace corvant
