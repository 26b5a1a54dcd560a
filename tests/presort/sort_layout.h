#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "fixture_network.h"

namespace corvant {

// Puts a presort in the state the earlier passes left it in: the given zip rows and
// containers (entry 0 added), receptacles as given, and one loaded piece per row piece.
inline void LoadLayout(PresortFixture& f, const std::vector<ZipRow>& rows,
                       const std::vector<Container>& containers,
                       const std::vector<Receptacle>& outputs = {}) {
  for (const ZipRow& row : rows) f.AddPieces(row.zip, row.count);
  f.StartSort();
  f.sort.zipRows = {ZipRow{}};
  f.sort.zipRows.insert(f.sort.zipRows.end(), rows.begin(), rows.end());
  f.sort.zipRowCount = static_cast<int>(rows.size());
  f.sort.containers = {Container{}};
  f.sort.containers.insert(f.sort.containers.end(), containers.begin(), containers.end());
  f.sort.nextContainer = static_cast<int>(f.sort.containers.size());
  f.sort.outputs = {Receptacle{}};
  f.sort.outputs.insert(f.sort.outputs.end(), outputs.begin(), outputs.end());
  f.sort.nextOutput = static_cast<int>(f.sort.outputs.size());
  for (const Receptacle& o : outputs) f.sort.placedPieces += o.count;
}

using Lines = std::vector<std::string>;

// An empty directory of its own for one test, under the build directory.
inline std::string ScratchDir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::path(CORVANT_BINARY_DIR) / "test_scratch" / "presort" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace corvant
