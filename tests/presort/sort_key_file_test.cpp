#include "presort/sort_key_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/text_list.h"
#include "sort_layout.h"

namespace corvant {
namespace {

TEST(EndorsementLineTest, ByLevel) {
  const PostalTables tables = FixtureNetwork();
  struct Case {
    const char* mailCode;
    const char* label;
    const char* line;
  };
  const Case cases[] = {
      {"RNAL", "5D 01234", "*******5-DIGIT 01234"}, {"RNAL", "5D 00501", "*******5-DIGIT 00501"},
      {"RNAF", "3D 012", "*********3-DIGIT 012"},   {"RNAF", "SC 15", "**************SCF 15"},
      {"RNAF", "AD 1", "*****ALL FOR ADC 011"},  // the code before the label's second part
      {"RNAL", "AD 3", "*****ALL FOR ADC 005"},  // and before its third part
      {"RAL", "AA 2", "****ALL FOR AADC 900"},      {"RUL", "MA", "*********MIXED AADC "},
      {"RAL", "MA", "*********MIXED AADC "},        {"RNAL", "MA", "**********MIXED ADC "},
      {"RAF", "MA", "**********MIXED ADC "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndorsementLine(tables, MailCodeFromText(c.mailCode).value(), c.label), c.line)
        << c.label;
  }
}

// One list: a zip split over rows of 150 and 30 pieces, a mixed package, a rejected piece and
// a questionable one.
struct KeyFileFixture : PresortFixture {
  KeyFileFixture() : PresortFixture("RAL") {
    LoadLayout(*this, {{1201, 150, 1}, {1201, 30, 2}, {1301, 2, 3}},
               {{150, "5D 01201", 1}, {30, "5D 01201", 2}, {2, "MA", 2}},
               {{150, "PITTSFIELD MA 01201", "None", "5-Digit"},
                {32, "%MXD SPRINGFIELD MA 011*WKG", "None", "Basic"}});
    // The pieces in list order: 100 of 01201, a rejected one, one of 01301, 80 of 01201 (one
    // of them questionable), one of 01301.
    pieces = PieceStore{};
    AddPieces(1201, 100);
    AddPieces(-200012, 1);
    AddPieces(1301, 1);
    AddPieces(1201, 49);
    AddPieces(301201, 1);
    AddPieces(1201, 30);
    AddPieces(1301, 1);
    settings.prefs = {"", "f", "f", "t", "t", "t", "0"};
  }
  std::string dir;
};

Lines ExpectedCommaLines() {
  Lines lines;
  const std::string row1 = "\"1\",\"1\",\"1\",\"*******5-DIGIT 01201\"";
  const std::string row2 = "\"2\",\"2\",\"2\",\"*******5-DIGIT 01201\"";
  const std::string mixed = "\"2\",\"3\",\"3\",\"*********MIXED AADC \"";
  for (int i = 0; i < 100; ++i) lines.push_back(row1);
  lines.push_back("\"3\",\"4\",\"4\",\"\"");
  lines.push_back(mixed);
  for (int i = 0; i < 50; ++i) lines.push_back(row1);
  for (int i = 0; i < 30; ++i) lines.push_back(row2);
  lines.push_back(mixed);
  return lines;
}

TEST(WriteSortKeyFileTest, CommaFormat) {
  KeyFileFixture f;
  f.dir = ScratchDir("comma");
  PresortContext ctx = f.Context();
  EXPECT_TRUE(WriteSortKeyFile(ctx, f.dir));
  const std::string text = ReadWholeFile(JoinPath(f.dir, "CVSort1.txt"));
  EXPECT_EQ(text.substr(0, 36), "\"1\",\"1\",\"1\",\"*******5-DIGIT 01201\"\r\n");
  EXPECT_EQ(TextList::FromText(text).Lines(), ExpectedCommaLines());
  EXPECT_EQ(text.size(), [] {
    std::size_t n = 0;
    for (const auto& line : ExpectedCommaLines()) n += line.size() + 2;
    return n;
  }());
  EXPECT_TRUE(f.ui.messages.empty());
}

TEST(WriteSortKeyFileTest, TabFormat) {
  KeyFileFixture f;
  f.dir = ScratchDir("tab");
  f.settings.prefs[6] = "1";
  PresortContext ctx = f.Context();
  EXPECT_TRUE(WriteSortKeyFile(ctx, f.dir));
  const TextList lines = TextList::ReadFile(JoinPath(f.dir, "CVSort1.txt"));
  ASSERT_EQ(lines.Count(), 183);
  EXPECT_EQ(lines[0], "1\t1\t1\t*******5-DIGIT 01201");
  EXPECT_EQ(lines[100], "3\t4\t4\t");
  EXPECT_EQ(lines[101], "2\t3\t3\t*********MIXED AADC ");
  EXPECT_EQ(lines[151], "1\t1\t1\t*******5-DIGIT 01201");  // the questionable piece
  EXPECT_EQ(lines[152], "2\t2\t2\t*******5-DIGIT 01201");
}

TEST(WriteSortKeyFileTest, NothingWhenNotAskedFor) {
  KeyFileFixture f;
  f.dir = ScratchDir("off");
  f.settings.prefs[4] = "f";
  PresortContext ctx = f.Context();
  EXPECT_TRUE(WriteSortKeyFile(ctx, f.dir));
  EXPECT_FALSE(FileExists(JoinPath(f.dir, "CVSort1.txt")));
  EXPECT_EQ(f.ui.processEventsCalls, 0);
  EXPECT_EQ(f.ui.progress.top, "");
}

TEST(WriteSortKeyFileTest, ShowsTheSavingPicture) {
  KeyFileFixture f;
  f.dir = ScratchDir("picture");
  f.ui.progress.sticker = "A";
  PresortContext ctx = f.Context();
  WriteSortKeyFile(ctx, f.dir);
  EXPECT_EQ(f.ui.progress.top, "Saving");
  EXPECT_EQ(f.ui.progress.bottom, "Sort Order and Endorsements");
  EXPECT_EQ(f.ui.progress.sticker, "");
  EXPECT_EQ(f.ui.processEventsCalls, 6);
}

// Three lists: a file each, each with the lines of its own list. The split zip's rows are
// handed out across the lists in list order.
struct ThreeLists : KeyFileFixture {
  ThreeLists() {
    pieces.currentListNumber = 3;
    pieces.listEnds[1] = 101;  // 100 of 01201 and the rejected piece
    pieces.listEnds[2] = 152;  // 01301 and 50 of 01201
    pieces.listEnds[3] = 183;
  }
};

TEST(WriteSortKeyFileTest, ThreeListsThreeFiles) {
  ThreeLists f;
  f.dir = ScratchDir("three");
  PresortContext ctx = f.Context();
  EXPECT_TRUE(WriteSortKeyFile(ctx, f.dir));
  const Lines all = ExpectedCommaLines();
  EXPECT_EQ(TextList::ReadFile(JoinPath(f.dir, "CVSort1.txt")).Lines(),
            Lines(all.begin(), all.begin() + 101));
  EXPECT_EQ(TextList::ReadFile(JoinPath(f.dir, "CVSort2.txt")).Lines(),
            Lines(all.begin() + 101, all.begin() + 152));
  EXPECT_EQ(TextList::ReadFile(JoinPath(f.dir, "CVSort3.txt")).Lines(),
            Lines(all.begin() + 152, all.end()));
  EXPECT_FALSE(FileExists(JoinPath(f.dir, "CVSort4.txt")));
}

// A list whose file cannot be made is told and passed over; the next list's file still starts
// with its own first piece, and the split rows are handed out as if it had been written.
TEST(WriteSortKeyFileTest, FileThatCannotBeCreatedIsPassedOver) {
  ThreeLists f;
  f.dir = ScratchDir("blocked");
  std::filesystem::create_directory(JoinPath(f.dir, "CVSort2.txt"));
  PresortContext ctx = f.Context();
  EXPECT_FALSE(WriteSortKeyFile(ctx, f.dir));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Corvant could not create this output file.");
  EXPECT_EQ(f.ui.messages[0].kind, MsgKind::Error);
  EXPECT_EQ(f.ui.messages[0].buttons, MsgButtons::Cancel);
  const Lines all = ExpectedCommaLines();
  EXPECT_EQ(TextList::ReadFile(JoinPath(f.dir, "CVSort1.txt")).Lines(),
            Lines(all.begin(), all.begin() + 101));
  EXPECT_EQ(TextList::ReadFile(JoinPath(f.dir, "CVSort3.txt")).Lines(),
            Lines(all.begin() + 152, all.end()));
}

// With the standard names turned off the user names each file; a cancelled dialog keeps the
// standard name.
TEST(WriteSortKeyFileTest, AsksForEachNameWhenStandardNamesAreOff) {
  ThreeLists f;
  f.dir = ScratchDir("ask");
  f.settings.prefs[5] = "f";
  const std::string own = JoinPath(f.dir, "first.txt");
  f.ui.saveAnswers = {own, std::nullopt, JoinPath(f.dir, "third.txt")};
  PresortContext ctx = f.Context();
  EXPECT_TRUE(WriteSortKeyFile(ctx, f.dir));
  ASSERT_EQ(f.ui.saveDialogs.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(f.ui.saveDialogs[n].title, "Select Output File");
    EXPECT_EQ(f.ui.saveDialogs[n].fileName, SortKeyFileName(f.dir, n + 1));
  }
  EXPECT_TRUE(FileExists(own));
  EXPECT_FALSE(FileExists(JoinPath(f.dir, "CVSort1.txt")));
  EXPECT_TRUE(FileExists(JoinPath(f.dir, "CVSort2.txt")));
  EXPECT_TRUE(FileExists(JoinPath(f.dir, "third.txt")));
}

}  // namespace
}  // namespace corvant
