/*
 * Renumbers the containers that reached a tray as 1, 2, ... in their old order, sets the rows of
 * every other container to 0, and resets assignedPieces to the placed pieces.
 */
#include <vector>

#include "presort/run_presort.h"

namespace corvant {

void DropUnplacedContainers(SortTables& s) {
  if (s.nextContainer <= 1) return;
  s.assignedPieces = s.placedPieces;
  // Rows listed by container once, so each container's rows are found without a full walk.
  std::vector<std::vector<int>> rowsOf(static_cast<std::size_t>(s.nextContainer));
  for (int r = 1; r <= s.zipRowCount; ++r) {
    const int c = s.zipRows[r].container;
    if (c >= 1 && c < s.nextContainer) rowsOf[static_cast<std::size_t>(c)].push_back(r);
  }
  int k = 1;
  // k never passes j, so copying container j down to k never overwrites one not yet read.
  for (int j = 1; j < s.nextContainer; ++j) {
    const bool kept = s.containers[j].output > 0;
    if (kept && j == k) {
      ++k;
      continue;
    }
    const int newNumber = kept ? k : 0;
    if (kept) s.containers[k] = s.containers[j];
    for (int r : rowsOf[static_cast<std::size_t>(j)]) s.zipRows[r].container = newNumber;
    if (kept) ++k;
  }
  s.containers.resize(static_cast<std::size_t>(k));
  s.nextContainer = k;
}

}  // namespace corvant
