// Runs corvant-cli postal-list, import-update and export-update on copies of the shipped tables.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "shell_run.h"
#include "tables/postal_tables.h"

namespace corvant {
namespace {

// Runs corvant-cli on copies of the shipped tables to print each postal list to PDF, to carry a
// table edit from one directory to another through export-update and import-update, and to refuse
// a sort on a damaged state list. Cli puts --dir in front of each command and folds standard error
// into the output. TableFiles snapshots every postal table file by name, so two directories, or
// one directory before and after a failing command, compare with one map equality. Each test makes
// its own TempDir, so edits never carry over between tests.
ShellRun Cli(const TempDir& dir, const std::string& args) {
  return Shell(std::string(CORVANT_CLI) + " --dir " + Quote(dir.Path()) + " " + args + " 2>&1");
}

std::map<std::string, std::string> TableFiles(const TempDir& dir) {
  std::map<std::string, std::string> files;
  // Walks the PostalTable values from 0 to kPostalTableCount - 1 and keys each file's whole
  // content by its file name.
  for (int t = 0; t < kPostalTableCount; ++t) {
    const std::string name = PostalTableFile(static_cast<PostalTable>(t));
    files[name] = ReadWholeFile(dir.File("tables/" + name));
  }
  return files;
}

// One list as named to postal-list, the title its page header must carry and a text that must be
// on its first page.
struct ListCase {
  const char* name;
  std::string title;
  std::string firstRow;  // a text of the first page
};

TEST(PostalListCliTest, EveryListPrintsOnTheShippedTables) {
  TempDir dir;
  CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  const std::vector<ListCase> cases = {
      {"3-digit", "Three-Digit Labels (Unique Cities Shown in Center Columns)", "MID ISLAND NY"},
      {"scf", "Sectional Center Facilities Labels", "SCF MID ISLAND NY 117"},
      {"scheme", "Three-Digit Scheme Labels", "SAN JUAN PR 006"},
      {"adc", "Area Distribution Center Labels", "ADC MID ISLAND NY 117"},
      {"aadc", "Automated Area Distribution Center Labels", "AADC MID ISLAND NY 117"},
      {"dbmc", "Destination Bulk Mail Centers", "BMC NEW JERSEY NJ"},
      {"state", "Zip Codes Within Each State", "AA"},
      {"state-exceptions", "Zip Codes in Unexpected States", "06390"},
      {"bmc-entry", "BMC/ASF Entry Labels", "NEW JERSEY NJ 070"},
      {"non-bmc-entry", "Non-BMC/ASF Entry Labels", "MID ISLAND NY 117"},
  };
  for (const ListCase& c : cases) {
    const std::string pdf = dir.File(std::string(c.name) + ".pdf");
    const ShellRun run = Cli(dir, std::string("postal-list ") + c.name + " --output " + Quote(pdf));
    EXPECT_EQ(run.status, 0) << c.name << run.out;
    // -f 1 -l 1 limits pdftotext to the first page, so the title and first row must be on page 1,
    // not merely somewhere in the list.
    const ShellRun text = Shell("pdftotext -layout -f 1 -l 1 " + Quote(pdf) + " -");
    EXPECT_NE(text.out.find(c.title + " - "), std::string::npos) << c.name << text.out;
    EXPECT_NE(text.out.find(c.firstRow), std::string::npos) << c.name << text.out;
    // state-exceptions is left out here because its first row checked is a five-digit zip; for the
    // others, a newline, three digits and then a dash, comma or space marks a line opening with a
    // prefix such as "117 " or "013-".
    if (std::string(c.name) != "state-exceptions") {
      // The prefix column: a line that starts with a 3-digit prefix.
      EXPECT_TRUE(std::regex_search(text.out, std::regex("\n[0-9]{3}[-, ]"))) << c.name;
    }
  }
  // A later page carries the running header with the title.
  const std::string pdf = dir.File("scf2.pdf");
  // --pages 2-2 prints only page 2, so the header found in the whole text of this PDF is page 2's
  // own.
  EXPECT_EQ(Cli(dir, "postal-list scf --pages 2-2 --output " + Quote(pdf)).status, 0);
  const ShellRun page = Shell("pdftotext -layout " + Quote(pdf) + " -");
  EXPECT_NE(page.out.find("Sectional Center Facilities Labels - "), std::string::npos);
  EXPECT_NE(page.out.find(" - Page 2"), std::string::npos) << page.out;
}

TEST(PostalListCliTest, UnknownListIsAUsageError) {
  TempDir dir;
  CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  const ShellRun run = Cli(dir, "postal-list zones --output " + Quote(dir.File("x.pdf")));
  EXPECT_EQ(run.status, 2);
  // An unknown list name is a usage error, status 2, and the message quotes the name given.
  EXPECT_NE(run.out.find("corvant-cli: \"zones\" is no postal list"), std::string::npos) << run.out;
}

TEST(UpdateCliTest, ExportThenImportOnACopyGivesTheSameTables) {
  TempDir from, to;
  CopyShippedTables(CORVANT_SOURCE_DIR, from.Path());
  CopyShippedTables(CORVANT_SOURCE_DIR, to.Path());
  // A correction made on the first machine.
  std::string scf = ReadWholeFile(from.File("tables/scflist.dat"));
  // 17 is the length of "MID ISLAND NY 117"; the replacement is shorter, so the edited file
  // differs in size as well as text.
  scf.replace(scf.find("MID ISLAND NY 117"), 17, "MID ISLE NY 117");
  WriteFileAtomic(from.File("tables/scflist.dat"), scf);
  const std::string update = from.File("update.txt");
  ASSERT_EQ(Cli(from, "export-update " + Quote(update)).status, 0);
  const ShellRun run = Cli(to, "import-update " + Quote(update));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("The file has been updated."), std::string::npos);
  // The edit reaches the second directory only through the update file, so equal maps show every
  // postal table arrived as exported.
  EXPECT_EQ(TableFiles(to), TableFiles(from));
}

TEST(UpdateCliTest, MissingOrDamagedFileFailsAndChangesNothing) {
  TempDir dir;
  CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  const auto before = TableFiles(dir);
  // With no file argument, import-update needs CVUpdate.txt in the program directory and fails
  // with status 1 when it is not there.
  ShellRun run = Cli(dir, "import-update");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("A special CVUpdate.txt file is needed."), std::string::npos) << run.out;
  // This short update text must be refused as damaged; the tables are compared whole afterwards,
  // so a partial write would show.
  dir.Write("CVUpdate.txt", "$EXCP\r\n1\r\n79001*NM\r\n%TD\r\n1\r\n");
  run = Cli(dir, "import-update");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("corvant-cli: warning: The update file is damaged"), std::string::npos)
      << run.out;
  // The rejected update file is left in place.
  EXPECT_TRUE(FileExists(dir.File("CVUpdate.txt")));
  EXPECT_EQ(TableFiles(dir), before);
}

}  // namespace
}  // namespace corvant

namespace corvant {
namespace {

// A damaged state list is found before the sort trusts it: the sort stops naming the file and
// line, and check-tables reports the bad line.
TEST(DamagedTablesCliTest, SortStopsOnADamagedStateList) {
  // One way to spoil statlist.dat, with the message the sort must give and the one check-tables
  // must give.
  struct Case {
    std::string statlist;  // the new content of statlist.dat
    std::string sortSays;
    std::string checkSays;
  };
  const std::vector<Case> cases = {
      {"", "statchrt.dat:", "statchrt.dat:5: label 43 has no line in statlist.dat"},
      {"\r\nAA\r\nAE\r\nA\x01K\r\n", "statlist.dat:3: the line holds the control character 0x01",
       "statlist.dat:3: the line holds the control character 0x01 at position 2"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
    if (!c.statlist.empty()) {
      // The shipped list with its third state spoilt.
      std::string shipped = ReadWholeFile(dir.File("tables/statlist.dat"));
      // Twelve characters are replaced by twelve, ending with the 0x01, so the file's length and
      // every later line stay as shipped.
      shipped.replace(0, 12, c.statlist.substr(0, 12));
      WriteFileAtomic(dir.File("tables/statlist.dat"), shipped);
    } else {
      WriteFileAtomic(dir.File("tables/statlist.dat"), "");
    }
    const std::string list = std::string(CORVANT_SOURCE_DIR) + "/examples/sample-list.txt";
    // --yes and --quiet keep the sort from waiting on questions or printing progress, so only its
    // error is in the output.
    const ShellRun sort = Cli(dir, "sort --yes --quiet " + Quote(list));
    EXPECT_EQ(sort.status, 1) << sort.out;
    EXPECT_NE(sort.out.find("corvant-cli: Corvant cannot use its postal lists: " + c.sortSays),
              std::string::npos)
        << sort.out;
    // A sort that stops on its tables must not leave a saved result behind.
    EXPECT_FALSE(FileExists(dir.File("CVPrint")));
    // check-tables must fail on the same file and name the exact line.
    const ShellRun check = Cli(dir, "check-tables");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find(c.checkSays), std::string::npos) << check.out;
  }
}

}  // namespace
}  // namespace corvant
