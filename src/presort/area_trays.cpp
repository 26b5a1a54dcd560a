/*
 * Groups unplaced zip rows into area containers, labels sets of rows by what they share, and fills
 * one tray from an area's containers. A row's container and a container's output name the next
 * level by number, 0 or below meaning not placed. FillTrayWithSplit adds whole containers and
 * hands an overflowing one to SplitIntoTray, which can append a zip row and a container, so
 * zipRowCount and nextContainer may grow during a fill.
 */
#include "presort/area_trays.h"

#include <unordered_map>

#include "common/convert.h"

namespace corvant {

std::string LastWordCode(const std::string& line) {
  // For "NORTH 12345" the last word is "12345" and the code "123"; a word shorter than three
  // characters is returned whole.
  const auto blank = line.find_last_of(' ');
  const std::string word = blank == std::string::npos ? line : line.substr(blank + 1);
  return word.substr(0, 3);
}

std::string CommonRowsLabel(const SortTables& sort, const std::vector<int>& rows,
                            const std::string& fallback) {
  if (rows.empty()) return fallback;
  const int zip = sort.zipRows[rows.front()].zip;
  bool oneZip = true, onePrefix = true;
  for (int r : rows) {
    oneZip = oneZip && sort.zipRows[r].zip == zip;
    onePrefix = onePrefix && sort.zipRows[r].zip / 100 == zip / 100;
  }
  if (oneZip) return ContainerLabel(ContainerLevel::kFiveDigit, ZeroPad(zip, 5));
  if (onePrefix) return ContainerLabel(ContainerLevel::kThreeDigit, ZeroPad(zip / 100, 3));
  return fallback;
}

void PackAreaGroups(SortTables& sort, ContainerLevel level, int minimum,
                    const std::function<int(int row)>& areaOfRow,
                    const std::function<void(int row)>& onRow) {
  sort.groups = {AreaGroup{}};
  std::unordered_map<int, std::size_t> groupOf;  // area -> group line
  std::vector<int> areaOf(static_cast<std::size_t>(sort.zipRowCount) + 1, 0);
  for (int r = 1; r <= sort.zipRowCount; ++r) {
    onRow(r);
    if (sort.zipRows[r].container > 0) continue;
    const int a = areaOfRow(r);
    areaOf[static_cast<std::size_t>(r)] = a;
    if (a <= 0) continue;
    auto [it, added] = groupOf.try_emplace(a, sort.groups.size());
    if (added) sort.groups.push_back(AreaGroup{IntToStr(a), 0, 0});
    sort.groups[it->second].count += sort.zipRows[r].count;
  }
  for (std::size_t g = 1; g < sort.groups.size(); ++g) {
    AreaGroup& group = sort.groups[g];
    if (group.count < minimum) continue;
    sort.containers.push_back(Container{group.count, ContainerLabel(level, group.key), 0});
    group.container = sort.nextContainer++;
    sort.assignedPieces += group.count;
  }
  for (int r = 1; r <= sort.zipRowCount; ++r) {
    ZipRow& row = sort.zipRows[r];
    if (row.container > 0) continue;
    const int a = areaOf[static_cast<std::size_t>(r)];
    // A row whose group stayed below minimum keeps that group's container of 0.
    row.container = a > 0 ? sort.groups[groupOf.at(a)].container : 0;
  }
}

std::vector<int> RowsOfContainer(const SortTables& sort, int k) {
  std::vector<int> rows;
  for (int r = 1; r <= sort.zipRowCount; ++r) {
    if (sort.zipRows[r].container == k) rows.push_back(r);
  }
  return rows;
}

namespace {

// Tops tray o up with rows of container s, cutting the row that would pass M. The part taken
// stays s; a rest of 10 pieces or more becomes a new container for a later tray, a smaller rest
// goes back to unplaced rows. No row or container is ever left with 0 pieces.
void SplitIntoTray(SortTables& sort, int s, int o, int R, int M, int& fill) {
  // A tray that is already at its maximum takes nothing more: s stays whole and unplaced.
  if (fill >= M) return;
  const int before = sort.containers[s].count;
  const std::string label = sort.containers[s].label;
  // The container is tagged first and its count rebuilt from the rows taken, so the part left
  // behind is before minus the new count.
  sort.containers[s].output = o;
  sort.containers[s].count = 0;
  const std::vector<int> rows = RowsOfContainer(sort, s);
  std::vector<int> cutRows;
  std::size_t i = 0;
  while (i < rows.size()) {
    if (fill >= M) break;
    const int r = rows[i++];
    int n = sort.zipRows[r].count;
    // Example with M 200 and fill 190: a 30-piece row keeps 10, and a new row of 20 is appended,
    // still in container s until the rest is assigned below.
    if (fill + n > M) {
      sort.zipRows.push_back(ZipRow{sort.zipRows[r].zip, fill + n - M, s});
      ++sort.zipRowCount;
      cutRows.push_back(sort.zipRowCount);
      n = M - fill;
      sort.zipRows[r].count = n;
    }
    fill += n;
    sort.containers[s].count += n;
    // Once the tray reaches R and the part taken holds at least 10 pieces, the remaining rows stay
    // out of this tray.
    if (fill >= R && sort.containers[s].count >= 10) break;
  }
  std::vector<int> remaining(rows.begin() + static_cast<std::ptrdiff_t>(i), rows.end());
  remaining.insert(remaining.end(), cutRows.begin(), cutRows.end());
  const int rest = before - sort.containers[s].count;
  if (rest >= 10) {
    const int k = sort.nextContainer++;
    sort.containers.push_back(Container{rest, CommonRowsLabel(sort, remaining, label), 0});
    for (int r : remaining) sort.zipRows[r].container = k;
  } else {
    for (int r : remaining) sort.zipRows[r].container = 0;
  }
}

}  // namespace

int FillTrayWithSplit(SortTables& sort, int c, int o, int area, int R, int M,
                      const std::function<int(int container)>& areaOf) {
  int fill = 0;
  for (int s = c; s < sort.nextContainer; ++s) {
    if (sort.containers[s].output > 0 || areaOf(s) != area) continue;
    sort.containers[s].output = o;
    fill += sort.containers[s].count;
    if (fill <= M) continue;
    sort.containers[s].output = 0;
    fill -= sort.containers[s].count;
    // With R 150 and M 200, containers of 120 and 100 make 220, so the 100 is split to top up the
    // 120; with 160 and 100 the tray stops at 160 and the 100 waits for a later tray.
    if (fill < R) SplitIntoTray(sort, s, o, R, M, fill);
    break;
  }
  return fill;
}

}  // namespace corvant
