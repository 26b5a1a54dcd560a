/*
 * Tests for saving a finished presort to the CVPrint file in a directory and reading it back with
 * LoadSortResult, in both Labels and Complete mode. Each test builds a sort with PresortFixture
 * (helpers below set lists and per-piece codes), saves it, and then either checks the file's lines
 * or loads it into a fresh PieceStore, SortTables and ScriptedUi. Damaged-file tests rewrite the
 * saved file, expect one error message, and expect the loaded state to be reset. The file is CRLF
 * text, one value per line.
 */
#include "presort/sort_result.h"

#include <gtest/gtest.h>

#include <random>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/text_list.h"
#include "sort_layout.h"

namespace corvant {
namespace {

// Lists of the given sizes, every piece of zip 01201.
void LoadLists(PresortFixture& f, const std::vector<int>& sizes) {
  // Running total of pieces, so each list end is the 1-based index of that list's last piece, e.g.
  // sizes {10, 5} give ends 10 and 15.
  int end = 0;
  for (int size : sizes) f.AddPieces(1201, size);
  for (std::size_t n = 0; n < sizes.size(); ++n) {
    end += sizes[n];
    f.pieces.listEnds[n + 1] = end;
  }
  f.pieces.currentListNumber = static_cast<int>(sizes.size());
}

void SetCode(PresortFixture& f, int piece, int code) {
  // Only a change from a good zip to a negative code counts as a rejection, so rejecting a piece
  // twice counts once and positive (questionable) codes never count.
  if (code < 0 && f.pieces.zips[piece] > 0) ++f.pieces.piecesRejected;
  f.pieces.zips[piece] = code;
}

// A small finished sort: two receptacles, three containers, four rows, two lists.
void SmallSort(PresortFixture& f) {
  // Row counts total 14 pieces; the receptacles are given, so placedPieces becomes 6 + 8 = 14.
  LoadLayout(f, {{1201, 6, 1}, {1301, 4, 2}, {1302, 3, 2}, {90001, 1, 3}},
             {{6, "5D 01201", 1}, {7, "3D 013", 2}, {1, "MA", 2}},
             {{6, "PITTSFIELD MA 01201", "None", "3/5-Digit"},
              {8, "%MXD SPRINGFIELD MA 011*NON-OCR*WKG", "None", "Basic"}});
  // Two lists: pieces 1 to 10 and 11 to 14.
  f.pieces.currentListNumber = 2;
  f.pieces.listEnds[1] = 10;
  f.pieces.listEnds[2] = 14;
  f.sort.mailCode = MailCode::kRnal;
  f.sort.contentLine = "STD LTRS NON-OCR";
  // The group and position in the file are counted from the start of the piece's own list, so
  // piece 12 is list 2 position 12 - 10 = 2 and piece 14 is position 4.
  SetCode(f, 3, 301301);    // questionable, still sorted
  SetCode(f, 12, -200099);  // rejected, list 2 position 2
  SetCode(f, 14, -401201);  // rejected
}

TEST(SortResultTest, FileLinesInOrder) {
  PresortFixture f("RNAL");
  SmallSort(f);
  const std::string dir = ScratchDir("lines");
  SaveSortResult(f.pieces, f.sort, dir);
  const std::string text = ReadWholeFile(JoinPath(dir, "CVPrint"));
  // The first LF comes right after a CR, so lines end in CRLF.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  // Header first: list count, pieces read, rejected count, mail code, content line, then three
  // table counts. After the tables come the list ends and the count of special pieces, then one
  // triple per special piece. That is 49 lines in all.
  EXPECT_EQ(TextList::FromText(text).Lines(),
            (Lines{"2", "14", "2", "RNAL", "STD LTRS NON-OCR", "4", "4", "3",
                   // receptacles
                   "PITTSFIELD MA 01201", "6", "None", "3/5-Digit",
                   "%MXD SPRINGFIELD MA 011*NON-OCR*WKG", "8", "None", "Basic",
                   // containers
                   "5D 01201", "6", "1", "3D 013", "7", "2", "MA", "1", "2",
                   // zip rows
                   "1201", "6", "1", "1301", "4", "2", "1302", "3", "2", "90001", "1", "3",
                   // list ends
                   "10", "14",
                   // special pieces: group, position, code
                   "3", "1", "3", "301301", "2", "2", "-200099", "2", "4", "-401201"}));
}

TEST(SortResultTest, CompleteRoundTripRestoresEverythingButGoodCodes) {
  PresortFixture f("RNAL");
  SmallSort(f);
  const std::string dir = ScratchDir("round_trip");
  SaveSortResult(f.pieces, f.sort, dir);

  PieceStore pieces;
  SortTables sort;
  ScriptedUi ui;
  // Complete mode fills every table and counter again from the file alone, into empty structures.
  ASSERT_TRUE(LoadSortResult(ui, SortResultMode::Complete, dir, pieces, sort));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(sort.zipRows, f.sort.zipRows);
  EXPECT_EQ(sort.containers, f.sort.containers);
  EXPECT_EQ(sort.outputs, f.sort.outputs);
  EXPECT_EQ(sort.zipRowCount, f.sort.zipRowCount);
  EXPECT_EQ(sort.nextContainer, f.sort.nextContainer);
  EXPECT_EQ(sort.nextOutput, f.sort.nextOutput);
  EXPECT_EQ(sort.mailCode, f.sort.mailCode);
  EXPECT_EQ(sort.contentLine, f.sort.contentLine);
  EXPECT_EQ(pieces.piecesRead, 14);
  EXPECT_EQ(pieces.piecesRejected, 2);
  EXPECT_EQ(pieces.currentListNumber, 2);
  EXPECT_EQ(pieces.listEnds, f.pieces.listEnds);
  // Index 0 plus 14 pieces; only the three special codes come back, and every other piece reads as
  // 0.
  std::vector<int> expected(15, 0);
  expected[3] = 301301;
  expected[12] = -200099;
  expected[14] = -401201;
  EXPECT_EQ(pieces.zips, expected);
  EXPECT_EQ(pieces.cityStates, (std::vector<std::string>{"0"}));
  EXPECT_FALSE(ui.busy);
}

TEST(SortResultTest, LabelsModeReadsHeaderAndReceptaclesOnly) {
  PresortFixture f("RNAL");
  SmallSort(f);
  const std::string dir = ScratchDir("labels");
  SaveSortResult(f.pieces, f.sort, dir);
  PieceStore pieces;
  SortTables sort;
  ScriptedUi ui;
  ASSERT_TRUE(LoadSortResult(ui, SortResultMode::Labels, dir, pieces, sort));
  EXPECT_EQ(sort.outputs, f.sort.outputs);
  EXPECT_EQ(MailCodeText(sort.mailCode), "RNAL");
  EXPECT_EQ(sort.contentLine, "STD LTRS NON-OCR");
  // Labels mode keeps only the receptacles: nextOutput 3 is entry 0 plus two receptacles, while
  // rows and containers stay at their single entry 0.
  EXPECT_EQ(sort.nextOutput, 3);
  EXPECT_EQ(sort.zipRows.size(), 1u);
  EXPECT_EQ(sort.containers.size(), 1u);
  // The piece count is still read, so zips is sized 15, but no codes or list ends are filled in.
  EXPECT_EQ(pieces.zips, std::vector<int>(15, 0));
  EXPECT_EQ(pieces.listEnds[1], 0);
}

// Two lists of 10 and 5 pieces: a rejected piece at line 12 is group 2, position 2.
TEST(SortResultTest, TwoListSpecialPiece) {
  PresortFixture f("RNAL");
  LoadLists(f, {10, 5});
  // Piece 12 lies in the second list (ends 10, 15), at position 12 - 10 = 2.
  SetCode(f, 12, -601234);
  const std::string dir = ScratchDir("two_lists");
  SaveSortResult(f.pieces, f.sort, dir);
  const TextList lines = TextList::ReadFile(JoinPath(dir, "CVPrint"));
  // The last four lines are the special-piece count and its single triple.
  const std::vector<std::string> tail(lines.Lines().end() - 4, lines.Lines().end());
  EXPECT_EQ(tail, (Lines{"1", "2", "2", "-601234"}));
  PieceStore pieces;
  SortTables sort;
  ScriptedUi ui;
  ASSERT_TRUE(LoadSortResult(ui, SortResultMode::Complete, dir, pieces, sort));
  EXPECT_EQ(pieces.zips[12], -601234);
}

TEST(SortResultTest, NoSpecialPiecesWritesZero) {
  PresortFixture f("RNAL");
  LoadLists(f, {4});
  const std::string dir = ScratchDir("none_special");
  SaveSortResult(f.pieces, f.sort, dir);
  const TextList lines = TextList::ReadFile(JoinPath(dir, "CVPrint"));
  // With no special pieces the count line is 0 and no triples follow, so the list end is the line
  // just before it.
  EXPECT_EQ(lines[lines.Count() - 1], "0");
  EXPECT_EQ(lines[lines.Count() - 2], "4");  // the one list end
}

// Every special piece returns to its own line for any number and sizes of lists.
TEST(SortResultTest, SpecialPiecesReturnToTheirLinesForManyLists) {
  // Fixed seed so the random cases are the same on every run.
  std::mt19937 random(7);
  const std::vector<std::vector<int>> fixed = {{10, 5, 5},   {3, 1, 100},         {10, 20, 5},
                                               {1, 1, 1, 1}, {5, 10, 15, 20, 25}, {100, 1, 1, 50}};
  std::vector<std::vector<int>> all = fixed;
  for (int t = 0; t < 30; ++t) {
    // 1 to 50 lists of 1 to 40 pieces each, so a file with 50 lists must load.
    std::vector<int> sizes(1 + random() % 50);
    for (int& s : sizes) s = 1 + static_cast<int>(random() % 40);
    all.push_back(sizes);
  }
  const std::string dir = ScratchDir("many_lists");
  for (const auto& sizes : all) {
    PresortFixture f("RNAL");
    LoadLists(f, sizes);
    std::vector<int> expected(static_cast<std::size_t>(f.pieces.piecesRead) + 1, 0);
    for (int i = 1; i <= f.pieces.piecesRead; ++i) {
      if (random() % 3 == 0) {
        // Codes hold the piece index, so a code restored to the wrong piece makes the vectors
        // differ.
        const int code = random() % 2 ? -(100000 + i) : 300000 + i;
        SetCode(f, i, code);
        expected[static_cast<std::size_t>(i)] = code;
      }
    }
    // Each case writes over the same CVPrint, so every load reads only the file just saved.
    SaveSortResult(f.pieces, f.sort, dir);
    PieceStore pieces;
    SortTables sort;
    ScriptedUi ui;
    ASSERT_TRUE(LoadSortResult(ui, SortResultMode::Complete, dir, pieces, sort));
    ASSERT_EQ(pieces.zips, expected) << "lists " << sizes.size();
  }
}

TEST(SortResultTest, NoFileTellsTheUser) {
  PieceStore pieces;
  SortTables sort;
  ScriptedUi ui;
  // A fresh scratch directory has no CVPrint in it.
  EXPECT_FALSE(LoadSortResult(ui, SortResultMode::Complete, ScratchDir("no_file"), pieces, sort));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
  EXPECT_EQ(ui.messages[0].text,
            "You must sort a file before you print sack labels or reprint a report");
}

// A damaged file is told with its name and the line, and leaves the tables reset.
TEST(SortResultTest, DamagedFile) {
  PresortFixture f("RNAL");
  SmallSort(f);
  const std::string dir = ScratchDir("damaged");
  SaveSortResult(f.pieces, f.sort, dir);
  const std::string path = JoinPath(dir, "CVPrint");
  const TextList good = TextList::ReadFile(path);

  struct Case {
    int keepLines;  // the file cut after this many lines, or -1
    int badLine;    // this line replaced by badText, or 0
    const char* badText;
    SortResultMode mode;
    std::string message;
  };
  const Case cases[] = {
      {0, 0, "", SortResultMode::Labels,
       "The saved sort result " + path + " ends early: line 1 is missing."},
      {10, 0, "", SortResultMode::Labels,
       "The saved sort result " + path + " ends early: line 11 is missing."},
      {30, 0, "", SortResultMode::Complete,
       "The saved sort result " + path + " ends early: line 31 is missing."},
      {good.Count() - 1, 0, "", SortResultMode::Complete,
       "The saved sort result " + path + " ends early: line " + IntToStr(good.Count()) +
           " is missing."},
      {-1, 2, "fourteen", SortResultMode::Labels,
       "Line 2 of the saved sort result " + path + " is not a number: \"fourteen\"."},
      {-1, 14, "", SortResultMode::Labels,
       "Line 14 of the saved sort result " + path + " is not a number: \"\"."},
      {-1, 27, "1 2", SortResultMode::Complete,
       "Line 27 of the saved sort result " + path + " is not a number: \"1 2\"."},
      {-1, 2, "99999", SortResultMode::Labels,
       "Line 2 of the saved sort result " + path + " holds 99999, which is out of range."},
      {-1, 1, "51", SortResultMode::Labels,
       "Line 1 of the saved sort result " + path + " holds 51, which is out of range."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case starts again from a copy of the good lines, so damage never builds up across
    // cases.
    TextList damaged = good;
    if (c.keepLines >= 0) damaged.Lines().resize(static_cast<std::size_t>(c.keepLines));
    if (c.badLine > 0) damaged[c.badLine - 1] = c.badText;
    damaged.WriteFile(path);
    PieceStore pieces;
    SortTables sort;
    ScriptedUi ui;
    EXPECT_FALSE(LoadSortResult(ui, c.mode, dir, pieces, sort));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
    // After any failure every output is back to its default, with zips holding only entry 0.
    EXPECT_EQ(sort, SortTables{});
    EXPECT_EQ(pieces.zips, std::vector<int>{0});
    EXPECT_EQ(pieces.piecesRead, 0);
    EXPECT_FALSE(ui.busy);
  }
}

// Damage that still parses line by line: counts no sort can make, a code cut short, lines
// past the end, a last line without its line end. Both modes read the whole file, so the labels
// refuse it as the report does.
TEST(SortResultTest, DamageFoundInBothModes) {
  PresortFixture f("RNAL");
  SmallSort(f);
  const std::string dir = ScratchDir("damage_both");
  SaveSortResult(f.pieces, f.sort, dir);
  const std::string path = JoinPath(dir, "CVPrint");
  const std::string good = ReadWholeFile(path);
  // The file ends with the third triple's code and its CRLF; the cases below cut these nine bytes.
  ASSERT_EQ(good.substr(good.size() - 9), "-401201\r\n");  // line 49, the last code
  const TextList goodLines = TextList::FromText(good);
  // Builds the good file with one line replaced, written out with CRLF line ends.
  const auto with = [&](int line, const char* text) {
    TextList lines = goodLines;
    lines[line - 1] = text;
    return lines.ToText();
  };
  const auto outOfRange = [&](int line, const std::string& text) {
    return "Line " + IntToStr(line) + " of the saved sort result " + path + " holds " + text +
           ", which is out of range.";
  };
  struct Case {
    const char* name;
    std::string content;
    std::string message;
  };
  const Case cases[] = {
      {"tray count above the pieces read", with(10, "9999"), outOfRange(10, "9999")},
      {"tray count below 0", with(14, "-8"), outOfRange(14, "-8")},
      {"package count above the pieces read", with(18, "15"), outOfRange(18, "15")},
      {"zip row count below 0", with(27, "-6"), outOfRange(27, "-6")},
      {"zip row bit-flipped to letters", with(26, "1Z01"),
       "Line 26 of the saved sort result " + path + " is not a number: \"1Z01\"."},
      {"special code below 100000", with(49, "99999"), outOfRange(49, "99999")},
      {"cut inside the last code", good.substr(0, good.size() - 5), outOfRange(49, "-401")},
      {"last line without its line end", good.substr(0, good.size() - 2),
       "The saved sort result " + path + " ends early: line 49 has no line end."},
      {"a line after the last triple", good + "301201\r\n",
       "The saved sort result " + path + " goes on past its end: line 50 should not be there."},
      {"an empty line after the last triple", good + "\r\n",
       "The saved sort result " + path + " goes on past its end: line 50 should not be there."},
      {"cut among the zip rows", good.substr(0, good.find("1302\r\n")),
       "The saved sort result " + path + " ends early: line 32 is missing."},
  };
  for (const Case& c : cases) {
    for (SortResultMode mode : {SortResultMode::Labels, SortResultMode::Complete}) {
      SCOPED_TRACE(std::string(c.name) +
                   (mode == SortResultMode::Labels ? " (labels)" : " (complete)"));
      // Writes the content bytes as given, so a missing or partial line end reaches the loader.
      WriteFileAtomic(path, c.content);
      PieceStore pieces;
      SortTables sort;
      ScriptedUi ui;
      EXPECT_FALSE(LoadSortResult(ui, mode, dir, pieces, sort));
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
      EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
      EXPECT_EQ(sort, SortTables{});
      EXPECT_EQ(pieces.zips, std::vector<int>{0});
      EXPECT_FALSE(ui.busy);
    }
  }
  // The file as written, and with a lone CR for its last line end, reads in both modes.
  for (const std::string& content : {good, good.substr(0, good.size() - 1)}) {
    WriteFileAtomic(path, content);
    for (SortResultMode mode : {SortResultMode::Labels, SortResultMode::Complete}) {
      PieceStore pieces;
      SortTables sort;
      ScriptedUi ui;
      EXPECT_TRUE(LoadSortResult(ui, mode, dir, pieces, sort));
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

TEST(SortResultTest, SaveReplacesTheOldFileWhole) {
  PresortFixture f("RNAL");
  SmallSort(f);
  const std::string dir = ScratchDir("replace");
  // A longer old file must not leave bytes past the new end: the reread shows exactly the 49 lines
  // of the new sort.
  WriteFileAtomic(JoinPath(dir, "CVPrint"), std::string(5000, 'x'));
  SaveSortResult(f.pieces, f.sort, dir);
  EXPECT_EQ(TextList::ReadFile(JoinPath(dir, "CVPrint")).Count(), 49);
  // A directory that does not exist makes the save throw FileError rather than return.
  EXPECT_THROW(SaveSortResult(f.pieces, f.sort, JoinPath(dir, "missing/dir")), FileError);
}

}  // namespace
}  // namespace corvant
