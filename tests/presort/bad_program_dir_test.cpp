// Program directories that are broken: a saved sort result that is damaged, and a directory
// where the result and the sort key files cannot be written. Each is told; no table is left
// half loaded and no earlier file is lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "fixture_network.h"
#include "presort/run_presort.h"
#include "presort/sort_key_file.h"
#include "presort/sort_result.h"

namespace corvant {
namespace {

namespace fs = std::filesystem;

// A whole saved result: one list of 12 pieces, one tray, one package, two zip rows and two
// special pieces (a malformed zip at 4, a state mismatch at 9).
const std::vector<std::string> kWholeResult = {"1",
                                               "12",
                                               "1",
                                               "RNAL",
                                               "STD LTRS NON-OCR",
                                               "2",
                                               "2",
                                               "2",  // header
                                               "SPRINGFIELD MA 013",
                                               "10",
                                               "None",
                                               "3-Digit",  // receptacle 1 (lines 9-12)
                                               "3D 013",
                                               "10",
                                               "1",  // container 1 (lines 13-15)
                                               "1301",
                                               "6",
                                               "1",
                                               "1302",
                                               "4",
                                               "1",   // zip rows (lines 16-21)
                                               "12",  // ListEnds[1] (line 22)
                                               "2",
                                               "1",
                                               "4",
                                               "-201301",
                                               "1",
                                               "9",
                                               "301302"};  // specials (lines 23-29)

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

class BadProgramDirTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return JoinPath(dir_, name); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A directory where WriteFileAtomic puts its temporary file for target, so that the write
  // fails before anything is renamed.
  void BlockAtomicWrite(const std::string& target) {
    ASSERT_TRUE(fs::create_directory(Path(target + ".tmp" + std::to_string(::getpid()))));
  }
  TempDir temp_;
  const std::string dir_ = temp_.Path();
};

TEST_F(BadProgramDirTest, WholeResultReadsInBothModes) {
  // The damaged files below are this one broken in one place each.
  WriteFileAtomic(Path("CVPrint"), Lines(kWholeResult));
  for (SortResultMode mode : {SortResultMode::Labels, SortResultMode::Complete}) {
    ScriptedUi ui;
    PieceStore pieces;
    SortTables sort;
    ASSERT_TRUE(LoadSortResult(ui, mode, dir_, pieces, sort));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(sort.outputs.size(), 2u);
  }
}

TEST_F(BadProgramDirTest, DamagedResultIsToldAndLeavesTablesReset) {
  struct Case {
    const char* name;
    std::string content;
    SortResultMode mode;
    std::string message;  // after "dir/CVPrint" is put in for PATH
  };
  auto cut = [](std::size_t lines, const std::string& partial) {
    std::vector<std::string> v(kWholeResult.begin(), kWholeResult.begin() + lines);
    return Lines(v) + partial;  // the last line loses its line end and part of its text
  };
  auto with = [](std::size_t line, const std::string& text) {
    std::vector<std::string> v = kWholeResult;
    v[line - 1] = text;
    return Lines(v);
  };
  const Case cases[] = {
      {"cut in the middle of a zip row", cut(16, "4"), SortResultMode::Complete,
       "The saved sort result PATH ends early: line 18 is missing."},
      {"cut in the middle of the header", cut(3, "RN"), SortResultMode::Labels,
       "The saved sort result PATH ends early: line 5 is missing."},
      {"letters for the pieces read", with(2, "twelve"), SortResultMode::Labels,
       "Line 2 of the saved sort result PATH is not a number: \"twelve\"."},
      {"letters for a tray count", with(10, "1O"), SortResultMode::Labels,
       "Line 10 of the saved sort result PATH is not a number: \"1O\"."},
      {"letters for a zip", with(19, "O1302"), SortResultMode::Complete,
       "Line 19 of the saved sort result PATH is not a number: \"O1302\"."},
      // Read on as receptacles or zip rows, the special piece's code is a count below 0.
      {"more receptacles than lines", with(8, "40"), SortResultMode::Labels,
       "Line 26 of the saved sort result PATH holds -201301, which is out of range."},
      {"an unknown mail code", with(4, "RNAX"), SortResultMode::Labels,
       "Line 4 of the saved sort result PATH is not a mail code: \"RNAX\"."},
      {"a mail code in small letters", with(4, "rnal"), SortResultMode::Complete,
       "Line 4 of the saved sort result PATH is not a mail code: \"rnal\"."},
      {"no mail code", with(4, ""), SortResultMode::Labels,
       "Line 4 of the saved sort result PATH is not a mail code: \"\"."},
      {"more zip rows than lines", with(6, "9"), SortResultMode::Complete,
       "Line 26 of the saved sort result PATH holds -201301, which is out of range."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileAtomic(Path("CVPrint"), c.content);
    const auto files = Files();
    ScriptedUi ui;
    PieceStore pieces;
    SortTables sort;
    EXPECT_FALSE(LoadSortResult(ui, c.mode, dir_, pieces, sort));
    std::string expected = c.message;
    expected.replace(expected.find("PATH"), 4, Path("CVPrint"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, expected);
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
    EXPECT_FALSE(ui.busy);
    EXPECT_EQ(sort, SortTables{}) << "nothing of the damaged file stays in the tables";
    EXPECT_EQ(pieces.zips, PieceStore{}.zips);
    EXPECT_EQ(ReadWholeFile(Path("CVPrint")), c.content) << "reading changes no file";
    EXPECT_EQ(Files(), files);
  }
}

// A sort of 30 pieces in one 5-digit package, ready to be saved.
PresortFixture SortedFixture() {
  PresortFixture f("RNAL");
  f.AddPieces(1301, 30);
  f.AddPieces(-201301, 1);
  f.pieces.currentListNumber = 1;
  f.pieces.listEnds[1] = f.pieces.piecesRead;
  return f;
}

TEST_F(BadProgramDirTest, ResultThatCannotBeWrittenKeepsTheOldOne) {
  const std::string old = Lines(kWholeResult);
  WriteFileAtomic(Path("CVPrint"), old);
  BlockAtomicWrite("CVPrint");
  const auto files = Files();

  PresortFixture f = SortedFixture();
  EXPECT_THROW(SaveSortResult(f.pieces, f.sort, dir_), FileError);
  EXPECT_EQ(ReadWholeFile(Path("CVPrint")), old);
  EXPECT_EQ(Files(), files) << "no half-written file is left";

  PresortContext ctx = f.Context();
  try {
    RunPresort(ctx, dir_);
    ADD_FAILURE() << "a sort whose result cannot be saved must fail";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), Path("CVPrint")) << "the error names the file";
  }
  EXPECT_EQ(ReadWholeFile(Path("CVPrint")), old);
  EXPECT_EQ(Files(), files);
}

TEST_F(BadProgramDirTest, SortKeyFileThatCannotBeWrittenIsToldAndKeepsTheOldOne) {
  const std::string old = "an earlier sort key file\r\n";
  WriteFileAtomic(Path("CVSort1.txt"), old);
  BlockAtomicWrite("CVSort1.txt");
  const auto files = Files();

  PresortFixture f = SortedFixture();
  f.settings.prefs = TextList{"", "f", "f", "t", "t", "t", "1"};
  PresortContext ctx = f.Context();
  RunPresort(ctx, dir_);
  EXPECT_FALSE(WriteSortKeyFile(ctx, dir_));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Corvant could not create this output file.");
  EXPECT_EQ(f.ui.messages[0].kind, MsgKind::Error);
  EXPECT_EQ(ReadWholeFile(Path("CVSort1.txt")), old);
  auto now = Files();
  now.erase(std::remove(now.begin(), now.end(), "CVPrint"), now.end());
  EXPECT_EQ(now, files) << "only the sort result is new";
}

}  // namespace
}  // namespace corvant
