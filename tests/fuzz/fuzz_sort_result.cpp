// Reads arbitrary bytes as a saved sort result, in both modes, and checks that the tables come
// back either whole and consistent or reset with a message: never half a sort.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "fuzz_require.h"
#include "input/piece_store.h"
#include "presort/sort_result.h"
#include "presort/sort_tables.h"

namespace corvant {
namespace {

struct Dirs {
  Dirs() {
    const std::string base = "/dev/shm/corvant-fuzz-result-" + std::to_string(::getpid());
    first = base + "-a";
    second = base + "-b";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
  }
  ~Dirs() {
    std::error_code ignored;
    std::filesystem::remove_all(first, ignored);
    std::filesystem::remove_all(second, ignored);
  }
  std::string first, second;
};

bool IsReset(const PieceStore& p, const SortTables& s) {
  return p.zips == PieceStore{}.zips && p.piecesRead == 0 && s == SortTables{};
}

// A result a sort could have saved: the list ends of a run (each at or after the one before,
// the last at the last piece) and only rejected or questionable codes among the saved pieces.
bool CouldHaveBeenSaved(const PieceStore& p) {
  for (int code : p.zips) {
    if (code != 0 && (code < 0 ? -code : code) < kZipLimit) return false;
  }
  int before = 0;
  for (int k = 1; k <= p.currentListNumber; ++k) {
    if (p.listEnds[static_cast<std::size_t>(k)] < before) return false;
    before = p.listEnds[static_cast<std::size_t>(k)];
  }
  return p.currentListNumber == 0 || before == p.piecesRead;
}

}  // namespace
}  // namespace corvant

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvant;
  static Dirs dirs;
  WriteFileAtomic(JoinPath(dirs.first, kSortResultFile),
                  std::string(reinterpret_cast<const char*>(data), size));

  for (SortResultMode mode : {SortResultMode::Labels, SortResultMode::Complete}) {
    ScriptedUi ui;
    PieceStore pieces;
    SortTables sort;
    const bool read = LoadSortResult(ui, mode, dirs.first, pieces, sort);
    Require(!ui.busy, "the arrow cursor is back");
    if (!read) {
      Require(ui.messages.size() == 1, "a damaged file is told");
      Require(IsReset(pieces, sort), "a damaged file leaves the tables reset");
      continue;
    }
    Require(ui.messages.empty(), "a whole file is read silently");
    Require(pieces.Count() == pieces.piecesRead, "one code per piece");
    Require(static_cast<int>(sort.outputs.size()) == sort.nextOutput, "receptacles");
    if (mode == SortResultMode::Labels) continue;
    Require(static_cast<int>(sort.containers.size()) == sort.nextContainer, "containers");
    Require(static_cast<int>(sort.zipRows.size()) == sort.zipRowCount + 1, "zip rows");

    // Saved again and read back, a consistent result is the same result.
    if (!CouldHaveBeenSaved(pieces)) continue;
    SaveSortResult(pieces, sort, dirs.second);
    ScriptedUi again;
    PieceStore pieces2;
    SortTables sort2;
    Require(LoadSortResult(again, mode, dirs.second, pieces2, sort2), "a saved result reads");
    Require(sort2 == sort, "the sort tables come back");
    Require(pieces2.zips == pieces.zips && pieces2.listEnds == pieces.listEnds &&
                pieces2.piecesRead == pieces.piecesRead &&
                pieces2.piecesRejected == pieces.piecesRejected &&
                pieces2.currentListNumber == pieces.currentListNumber,
            "the pieces come back");
  }
  return 0;
}
