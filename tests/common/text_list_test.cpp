#include "common/text_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string text;
  Lines lines;
};

class TextListSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(TextListSplitTest, SplitsAtEveryKindOfLineEnd) {
  EXPECT_EQ(TextList::FromText(GetParam().text).Lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, TextListSplitTest,
    testing::Values(SplitCase{"CrLf", "a\r\nb\r\nc", {"a", "b", "c"}},
                    SplitCase{"Lf", "a\nb\nc", {"a", "b", "c"}},
                    SplitCase{"LoneCr", "a\rb\rc", {"a", "b", "c"}},
                    SplitCase{"Mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                    SplitCase{"FinalCrLfMakesNoLine", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"FinalLfMakesNoLine", "a\nb\n", {"a", "b"}},
                    SplitCase{"FinalCrMakesNoLine", "a\rb\r", {"a", "b"}},
                    // LF CR is two line ends, not one: the empty line between them is kept.
                    SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"EmptyLinesKept", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
                    SplitCase{"EmptyText", "", {}}, SplitCase{"OnlyALineEnd", "\r\n", {""}},
                    SplitCase{"BytesKeptAsTheyAre", "caf\xe9\t\x01z\n", {"caf\xe9\t\x01z"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextListTest, CutsLinesAt255Characters) {
  const std::string line255(255, 'x');
  const std::string line300 = std::string(255, 'y') + std::string(45, 'z');
  TextList list = TextList::FromText(line255 + "\r\n" + line300 + "\nshort");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], line255);
  EXPECT_EQ(list[1], std::string(255, 'y'));  // the rest of the line is dropped, not a new line
  EXPECT_EQ(list[2], "short");
}

TEST(TextListTest, WritesEveryLineWithCrLf) {
  TextList list{"", "ABILENE TX", "", "x"};
  EXPECT_EQ(list.ToText(), "\r\nABILENE TX\r\n\r\nx\r\n");
  EXPECT_EQ(TextList{}.ToText(), "");
}

TEST(TextListTest, FileRoundTripKeepsLinesAndWritesCrLf) {
  TempDir dir;
  const std::string path = dir.Write("list.dat", "\nA\rB\n");
  TextList list = TextList::ReadFile(path);
  EXPECT_EQ(list.Lines(), (Lines{"", "A", "B"}));
  list.Add("C");
  list.WriteFile(path);
  EXPECT_EQ(ReadWholeFile(path), "\r\nA\r\nB\r\nC\r\n");
  EXPECT_EQ(TextList::ReadFile(path), list);
}

TEST(TextListTest, ReadingAMissingFileThrowsFileErrorWithItsPath) {
  TempDir dir;
  try {
    TextList::ReadFile(dir.File("none.dat"));
    FAIL() << "no FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), dir.File("none.dat"));
  }
  EXPECT_THROW(TextList::ReadFile(dir.Path()), FileError);  // a directory is no list
}

TEST(TextListTest, EditingOperationsAndFind) {
  TextList list{"0", "a", "b"};
  list.Insert(1, "x");
  list.Add("a");
  EXPECT_EQ(list.Lines(), (Lines{"0", "x", "a", "b", "a"}));
  EXPECT_EQ(list.Find("a"), 2);   // the first equal line
  EXPECT_EQ(list.Find("0"), 0);   // line 0 is searched too
  EXPECT_EQ(list.Find("A"), -1);  // exact text
  list.Delete(0);
  list.Set(0, "y");
  EXPECT_EQ(list.Lines(), (Lines{"y", "a", "b", "a"}));
  EXPECT_THROW(list.Get(4), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);
  EXPECT_THROW(list.Insert(5, "z"), std::out_of_range);
  EXPECT_THROW(list.Delete(4), std::out_of_range);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// A write that fails must leave the old file whole and no temporary file behind.
TEST(AtomicWriteTest, FailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string old = dir.Write("tdlist.dat", "\r\nOLD\r\n");
  TextList list{"", "NEW"};

  // The target is a directory holding a file: the rename over it fails.
  const std::string blocked = dir.File("blocked.dat");
  ASSERT_EQ(::mkdir(blocked.c_str(), 0755), 0);
  dir.Write("blocked.dat/keep", "x");
  EXPECT_THROW(list.WriteFile(blocked), FileError);
  EXPECT_TRUE(DirectoryExists(blocked));
  EXPECT_EQ(ReadWholeFile(blocked + "/keep"), "x");

  // The directory does not exist: nothing can be created.
  EXPECT_THROW(list.WriteFile(dir.File("no/such/dir/tdlist.dat")), FileError);

  EXPECT_EQ(ReadWholeFile(old), "\r\nOLD\r\n");
  // Only the files put there by the test remain: no temporary file was left.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Lines{"blocked.dat", "tdlist.dat"}));
}

TEST(AtomicWriteTest, ReplacesTheFileWhole) {
  TempDir dir;
  const std::string path = dir.Write("rates.dat", std::string(1000, 'x'));
  WriteFileAtomic(path, "short");
  EXPECT_EQ(ReadWholeFile(path), "short");
  WriteFileAtomic(dir.File("new.dat"), "");
  EXPECT_EQ(ReadWholeFile(dir.File("new.dat")), "");
}

}  // namespace
}  // namespace corvant
