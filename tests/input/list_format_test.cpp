/*
 * Checks how a list file is classified and cut up. ListFormatOfLine names the format of a first
 * line as kTabDelimited, kCommaDelimited or kMerge, or gives an empty string when it cannot tell.
 * DetectListFormat applies it to the first line read from a file. LineFieldCount and
 * CountListFields count fields, and CountListFields refuses with a message when the first two
 * lines disagree. SplitListLine cuts a line into a caller's vector. ReadFirstLines and
 * ListFileReader supply the lines, ended at CR LF, LF or CR and kept to at most 255 characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "input/list_file.h"
#include "input/list_reader.h"
#include "input_fixtures.h"

namespace corvant {
namespace {


// Two single bytes that the cases below treat like the plain double quote in comma lists, one as
// an opening mark and one as a closing mark.
const std::string kOpenCurly = "\xD2";
const std::string kCloseCurly = "\xD3";

struct FormatCase {
  std::string firstLine;
  std::string_view format;
};

// As the cases expect, a tab anywhere gives a tab list, and so does a line holding only a zip code
// with blanks around it. Otherwise a comma or quote mark gives a comma list, which becomes a merge
// header when lower-case "zip" appears. Anything else, including an empty line, is unreadable.
TEST(ListFormat, FirstLineDecidesTheFormat) {
  const FormatCase cases[] = {
      {"78701", kTabDelimited},  // nothing but zip codes
      {"78701-1234", kTabDelimited},
      {"  78701 ", kTabDelimited},
      {"Smith\tAustin", kTabDelimited},
      {"name,zip\tcity", kTabDelimited},  // a tab wins over commas
      {"Smith,Austin", kCommaDelimited},
      {"Name,Zip,City", kCommaDelimited},  // no lower-case zip: a record
      {"\"Smith\"", kCommaDelimited},
      {kOpenCurly + "Smith" + kCloseCurly, kCommaDelimited},
      {"Smith" + kCloseCurly, kCommaDelimited},
      {"name,zip,city", kMerge},
      {"Name,zipcode", kMerge},
      {"Name,Zipcode", kCommaDelimited},
      {kOpenCurly + "zip" + kCloseCurly, kMerge},
      {"", ""},
      {"Smith", ""},
      {"78701 zip", ""},
      {"78701+", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListFormatOfLine(c.firstLine), c.format) << c.firstLine;
  }
}

// a.txt has a comma in its second line and b.txt's records carry no "zip", yet only the first line
// decides. An empty first line makes d.txt unreadable even though a zip follows.
TEST(ListFormat, OnlyTheFirstLineOfTheFileCounts) {
  TempDir dir;
  EXPECT_EQ(DetectListFormat(dir.Write("a.txt", "78701\r\nSmith,Jo\r\n")), kTabDelimited);
  EXPECT_EQ(DetectListFormat(dir.Write("b.txt", "name,zip\nJo,78701\n")), kMerge);
  EXPECT_EQ(DetectListFormat(dir.Write("c.txt", "")), "");
  EXPECT_EQ(DetectListFormat(dir.Write("d.txt", "\r\n78701\r\n")), "");
  // A comma beyond the 255th character is never seen.
  EXPECT_EQ(DetectListFormat(dir.Write("e.txt", std::string(255, '7') + ",zip\n")), kTabDelimited);
  // A missing path and a directory both throw FileError rather than giving the unreadable empty
  // format.
  EXPECT_THROW(DetectListFormat(dir.Path() + "/missing.txt"), FileError);
  EXPECT_THROW(DetectListFormat(dir.Path()), FileError);
}

struct CountCase {
  std::string_view format;
  std::string line;
  int count;
};

// Comma lists count only the commas outside quotes, and any of the three quote marks may open or
// close. Merge lines count like comma lists, and an empty line is still one field.
TEST(ListFormat, FieldCountOfALine) {
  const CountCase cases[] = {
      {kTabDelimited, "a\tb\tc", 3},
      {kTabDelimited, "", 1},
      {kTabDelimited, "a,b\t\"c,d\"", 2},  // commas and quotes are ordinary in tab lists
      {kCommaDelimited, "a,b,c", 3},
      {kCommaDelimited, "", 1},
      {kCommaDelimited, "a,b,", 3},
      {kCommaDelimited, "\"Smith, John\",12 Main St,Austin", 3},
      {kCommaDelimited, kOpenCurly + "Smith, John" + kCloseCurly + ",Austin", 2},
      {kCommaDelimited, kOpenCurly + "Smith, John\",Austin", 2},  // any quote closes
      {kCommaDelimited, "a\"b,c", 1},  // an odd quote hides every later comma
      {kMerge, "name,\"City, State\",zip", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineFieldCount(c.format, c.line), c.count) << c.format << ": " << c.line;
  }
}

struct FileCountCase {
  std::string content;
  std::string_view format;
  int count;  // 0: refused with a message
};

// Traced: "a,b" alone is refused, because a missing second line counts as one field and 2 differs
// from 1. "78701" alone passes as 1 against 1. A merge header of three names against a record of
// two is refused.
TEST(ListFormat, CountListFieldsComparesTheFirstTwoLines) {
  const FileCountCase cases[] = {
      {"a,b\r\nc,d\r\ne\r\n", kCommaDelimited, 2},  // the third line is not looked at
      {"a,b\r\nc\r\n", kCommaDelimited, 0},
      {"a\r\nb,c\r\n", kCommaDelimited, 0},
      {"78701\r\n", kTabDelimited, 1},  // a missing second line has one field
      {"a,b\r\n", kCommaDelimited, 0},
      {"name,zip\nJo,78701\n", kMerge, 2},
      {"name,zip,city\nJo,78701\n", kMerge, 0},
  };
  TempDir dir;
  for (const auto& c : cases) {
    ScriptedUi ui;
    const std::string path = dir.Write("list.txt", c.content);
    EXPECT_EQ(CountListFields(ui, path, c.format), c.count) << c.content;
    // A refusal shows exactly one message: the error text with only a Cancel button.
    if (c.count == 0) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].kind, MsgKind::Error);
      EXPECT_EQ(ui.messages[0].text, "Corvant cannot read this kind of file.");
      EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Cancel);
    } else {
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

struct SplitCase {
  std::string_view format;
  // Highest index filled: the result has maxIndex + 1 entries, padded with empty fields or cut
  // short before the rest of the line.
  int maxIndex;
  std::string line;
  std::vector<std::string> fields;
};

// Traced: in """x",y the first quote opens and the second closes an empty field, and the third is
// the character skipped unseen. The next field then runs from x to the comma as x", and y follows.
// An unclosed quote runs to the end of the line, commas included. In tab lists, quotes and blanks
// stay as written.
TEST(ListFormat, SplitListLine) {
  const SplitCase cases[] = {
      {kCommaDelimited,
       2,
       "\"Smith, John\",12 Main St,Austin",
       {"Smith, John", "12 Main St", "Austin"}},
      // The character after a closing quote is skipped unseen, so the comma ends an empty field.
      {kCommaDelimited, 2, "\"abc\"x,def", {"abc", "", "def"}},
      {kCommaDelimited, 2, "a,b,", {"a", "b", ""}},
      {kCommaDelimited, 3, "a,b", {"a", "b", "", ""}},
      {kCommaDelimited, 1, "a,b,c,d", {"a", "b"}},
      {kCommaDelimited, 2, ",,", {"", "", ""}},
      {kCommaDelimited, 0, "", {""}},
      {kCommaDelimited, 1, " a , b", {" a ", " b"}},
      {kCommaDelimited, 1, "a\"b,c", {"a\"b", "c"}},          // a quote inside a field stays
      {kCommaDelimited, 2, "\"\"\"x\",y", {"", "x\"", "y"}},  // doubled quotes are no escape
      {kCommaDelimited, 1, "\"open,end", {"open,end", ""}},
      {kCommaDelimited, 1, kOpenCurly + "a,b" + kCloseCurly + ",c", {"a,b", "c"}},
      {kCommaDelimited, 1, kCloseCurly + "a,b\",c", {"a,b", "c"}},
      {kCommaDelimited, 1, "\"a,b" + kOpenCurly + ",c", {"a,b", "c"}},
      {kMerge, 2, "name,zip,city", {"name", "zip", "city"}},
      {kMergeIndex, 2, "name,\"City, State\",zip", {"name", "City, State", "zip"}},
      {kTabDelimited, 2, "a\tb", {"a", "b", ""}},
      {kTabDelimited, 2, "\t\t", {"", "", ""}},
      {kTabDelimited, 0, "a\tb", {"a"}},
      {kTabDelimited, 1, "\"a,b\"\t c ", {"\"a,b\"", " c "}},
      {kTabDelimited, 0, "78701", {"78701"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> fields;
    SplitListLine(c.format, c.maxIndex, c.line, fields);
    EXPECT_EQ(fields, c.fields) << c.format << ": " << c.line;
  }
}

// The vector keeps its four entries even though only indexes 0 and 1 are asked for. Index 1 is
// empty because the line has no comma, and the old entries are emptied, not removed.
TEST(ListFormat, SplitReusesTheFieldListAndEmptiesItsOldEntries) {
  std::vector<std::string> fields{"old0", "old1", "old2", "old3"};
  SplitListLine(kCommaDelimited, 1, "a", fields);
  EXPECT_EQ(fields, (std::vector<std::string>{"a", "", "", ""}));
}

struct LinesCase {
  std::string content;
  std::vector<std::string> lines;
};

// Each of CR LF, LF and CR ends one line, so LF followed by CR LF gives an empty line between
// them. A final line end adds no line, and a line longer than 255 characters keeps its first 255.
TEST(ListFile, LineEnds) {
  const LinesCase cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},        // no line end after the last line
      {"a\n\nb\n", {"a", "", "b"}},  // an empty line in the middle is a line
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb\r", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},  // bytes as they are
      {std::string(300, 'x') + "\nb", {std::string(255, 'x'), "b"}},
      // A CR LF split across the reader's blocks is still one line end.
      {std::string(65535, 'x') + "\r\nb", {std::string(255, 'x'), "b"}},
      {std::string(65535, 'x') + "\r", {std::string(255, 'x')}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("lines.txt", c.content);
    // The limit of 1000 is above every case, so all lines come back; a failure prints only the
    // first 20 characters of the content.
    EXPECT_EQ(ReadFirstLines(path, 1000), c.lines) << c.content.substr(0, 20);
  }
}

// The first 255 characters are 250 a's and ",bcde", so the split sees the field bcde and ends
// there. "fgh,ij" and the k's are cut off, which leaves field 2 empty.
TEST(ListFile, ALongLineIsSplitOnlyInItsFirst255Characters) {
  TempDir dir;
  const std::string line = std::string(250, 'a') + ",bcdefgh,ij" + std::string(40, 'k');
  ASSERT_EQ(line.size(), 301u);
  const auto lines = ReadFirstLines(dir.Write("long.txt", line + "\r\n"), 1);
  std::vector<std::string> fields;
  SplitListLine(kCommaDelimited, 2, lines.at(0), fields);
  EXPECT_EQ(fields, (std::vector<std::string>{std::string(250, 'a'), "bcde", ""}));
}

// Opening a missing path or a directory throws FileError from the constructor.
TEST(ListFile, FilesThatCannotBeReadThrow) {
  TempDir dir;
  EXPECT_THROW(ListFileReader(dir.Path() + "/none.txt"), FileError);
  EXPECT_THROW(ListFileReader(dir.Path()), FileError);
}

}  // namespace
}  // namespace corvant

namespace corvant {
namespace {

// Each file holds roughly 209,000 to 229,000 bytes, depending on the line end, far beyond the
// 65,536-byte cases above. The 30,000 limit lets all 20,000 lines through.
TEST(ListFile, FilesOfManyBlocksWithEachLineEnd) {
  TempDir dir;
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string text;
    for (int k = 0; k < 20000; ++k) text += "line " + std::to_string(k) + end;
    const auto lines = ReadFirstLines(dir.Write("many.txt", text), 30000);
    ASSERT_EQ(lines.size(), 20000u) << int(end[0]);
    // Samples near the start, middle and end show that no line is lost or run together anywhere in
    // the file.
    for (int k : {0, 4999, 12345, 19999}) EXPECT_EQ(lines[k], "line " + std::to_string(k));
  }
}

}  // namespace
}  // namespace corvant
