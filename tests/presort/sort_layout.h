#pragma once

#include <gtest/gtest.h>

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

// One case of a pass: the tables before it and their lines after it.
struct PassCase {
  const char* name;
  const char* mailCode;
  int trayMax;
  std::vector<ZipRow> rows;
  std::vector<Container> containers;
  Lines rowLines, containerLines, outputLines;
};

inline std::string PassCaseName(const ::testing::TestParamInfo<PassCase>& info) {
  return info.param.name;
}

// Runs pass on the case's tables and checks them line by line, and the counters against them.
inline void ExpectPassResult(const PassCase& c, void (*pass)(PresortContext&)) {
  PresortFixture f(c.mailCode, c.trayMax);
  LoadLayout(f, c.rows, c.containers);
  PresortContext ctx = f.Context();
  pass(ctx);
  EXPECT_EQ(RowLines(f.sort), c.rowLines);
  EXPECT_EQ(ContainerLines(f.sort), c.containerLines);
  EXPECT_EQ(OutputLines(f.sort), c.outputLines);
  int placed = 0;
  for (std::size_t o = 1; o < f.sort.outputs.size(); ++o) placed += f.sort.outputs[o].count;
  EXPECT_EQ(f.sort.placedPieces, placed);
  EXPECT_EQ(f.sort.nextOutput, static_cast<int>(f.sort.outputs.size()));
  EXPECT_EQ(f.sort.nextContainer, static_cast<int>(f.sort.containers.size()));
  EXPECT_EQ(f.sort.zipRowCount + 1, static_cast<int>(f.sort.zipRows.size()));
}

// An empty directory of its own for one test, under the build directory.
inline std::string ScratchDir(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::path(CORVANT_BINARY_DIR) / "test_scratch" / "presort" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace corvant
