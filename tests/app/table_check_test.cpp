/*
 * Tests the checker of the data tables in three ways. The shipped directory must give no problem
 * at all. Each fault case is injected into its own copy of the shipped files, read once per suite,
 * and must give exactly its one expected problem. All combinable faults, plus a halved stamp
 * picture, are then written into a real copied directory, and `CheckDataDirectory` must report
 * every one of them. `ProblemText` formats each problem both for the assertions and for gtest's
 * failure output.
 */
#include "app/table_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/temp_dir.h"

namespace corvant {

// gtest finds this overload by argument-dependent lookup, so it has to sit in the namespace of
// `TableProblem`. Failure messages then show a problem as its `ProblemText` line instead of raw
// bytes.
void PrintTo(const TableProblem& p, std::ostream* os) { *os << ProblemText(p); }

namespace {

// Every problem becomes its own failure carrying its text, so a broken shipped table names its
// file and line in the test log.
TEST(TableCheckTest, TheShippedDirectoryIsClean) {
  const auto problems = CheckDataDirectory(std::string(CORVANT_SOURCE_DIR) + "/tables/");
  for (const auto& p : problems) ADD_FAILURE() << ProblemText(p);
}

TEST(TableCheckTest, ProblemTextNamesFileAndLine) {
  // A real line number appears between two colons after the file name. `kWholeFile` drops that
  // part, as the second expectation shows.
  EXPECT_EQ(ProblemText({"tdchrt.dat", 12, "\"x\" is not an integer"}),
            "tdchrt.dat:12: \"x\" is not an integer");
  EXPECT_EQ(ProblemText({"fonts.dat", kWholeFile, "the file is missing"}),
            "fonts.dat: the file is missing");
}

// One fault injected into the shipped files, and the one problem it must give.
struct FaultCase {
  // Becomes the suffix of the parameterized test's name, so each name has to be a distinct, valid
  // identifier.
  const char* name;
  // Mutates the in-memory files it is given. The single-fault test hands it a fresh copy, while
  // the combined test applies every combinable case to one shared set.
  std::function<void(DataFiles&)> inject;
  TableProblem expected;
  bool combinable = true;  // false: would hide or shift another case's fault
};

void SetLine(DataFiles& files, const std::string& file, int line, const std::string& text) {
  files.lists.at(file).Set(line, text);
}

// The list is built once as a function-local static and shared by the test instantiation and the
// combined directory test. Both therefore see the same injections and expectations.
const std::vector<FaultCase>& FaultCases() {
  static const std::vector<FaultCase> cases = {
      {"MissingFile",
       [](DataFiles& f) { f.lists.erase("nbmclist.dat"); },
       {"nbmclist.dat", kWholeFile, "the file is missing"}},
      {"UnreadableFile",
       [](DataFiles& f) {
         // Moving `rates.dat` out of the lists into the unreadable map would leave the later
         // `rates.dat` cases nothing to report, which is why this case is not combinable.
         f.lists.erase("rates.dat");
         f.unreadable["rates.dat"] = "the file cannot be read: Is a directory";
       },
       {"rates.dat", kWholeFile, "the file cannot be read: Is a directory"},
       false},
      {"StampMissing",
       [](DataFiles& f) { f.stampProblem = "the file is missing"; },
       {"stampbw.bmp", kWholeFile, "the file is missing"},
       false},
      {"ChartLineNotANumber",
       [](DataFiles& f) { SetLine(f, "scfchrt.dat", 750, "75O"); },
       {"scfchrt.dat", 750, "\"75O\" is not an integer"}},
      {"ChartLineEmpty",
       [](DataFiles& f) { SetLine(f, "adcchrt.dat", 999, ""); },
       {"adcchrt.dat", 999, "\"\" is not an integer"}},
      {"ChartLineTrailingBlank",
       [](DataFiles& f) { SetLine(f, "statchrt.dat", 5, "43 "); },
       {"statchrt.dat", 5, "\"43 \" is not an integer"}},
      {"ChartLineBeyondSixteenBits",
       [](DataFiles& f) { SetLine(f, "nbmcchrt.dat", 1, "40000"); },
       {"nbmcchrt.dat", 1, "\"40000\" is out of the range of label numbers"}},
      {"ChartTooShort",
       [](DataFiles& f) { f.lists.at("aadcchrt.dat").Delete(999); },
       {"aadcchrt.dat", kWholeFile, "has 999 lines, not 1000"}},
      {"ChartTooLong",
       [](DataFiles& f) { f.lists.at("tdscchrt.dat").Add("0"); },
       {"tdscchrt.dat", kWholeFile, "has 1001 lines, not 1000"}},
      {"LabelBeyondItsList",
       [](DataFiles& f) { SetLine(f, "tdchrt.dat", 787, "-257"); },
       {"tdchrt.dat", 787, "label 257 has no line in tdlist.dat"}},
      {"LabelThatIsEmpty",
       [](DataFiles& f) { SetLine(f, "scflist.dat", 35, ""); },
       {"scfchrt.dat", 200, "label 35 is empty in scflist.dat"}},
      {"BmcChartIndexesTheEntryLabelsToo",
       [](DataFiles& f) {
         f.lists.at("dbmclist.dat").Add("ASF BUFFALO NY");
         SetLine(f, "dbmcchrt.dat", 140, "22");
       },
       {"dbmcchrt.dat", 140, "label 22 has no line in bmcalist.dat"}},
      {"SchemeWithoutCode",
       [](DataFiles& f) { SetLine(f, "tdsclist.dat", 3, "MIDDLESEX MA**018"); },
       {"tdsclist.dat", 3, "\"MIDDLESEX MA**018\" has no 3-digit scheme code before \"**\""}},
      {"SchemeWithoutStars",
       [](DataFiles& f) { SetLine(f, "tdsclist.dat", 1, "SAN JUAN PR 006"); },
       {"tdsclist.dat", 1, "\"SAN JUAN PR 006\" has no 3-digit scheme code before \"**\""}},
      {"AdcCodeNotAfterABlank",
       [](DataFiles& f) { SetLine(f, "adclist.dat", 4, "ADC MIDDLESEX ESX MA018"); },
       {"adclist.dat", 4,
        "\"ADC MIDDLESEX ESX MA018\" does not end in a blank and a 3-digit code before any "
        "\"*\""}},
      {"AadcCodeShort",
       [](DataFiles& f) { SetLine(f, "aadclist.dat", 2, "AADC SAN JUAN PR 06"); },
       {"aadclist.dat", 2,
        "\"AADC SAN JUAN PR 06\" does not end in a blank and a 3-digit code before any \"*\""}},
      {"AdcCodeAfterTheStar",
       [](DataFiles& f) { SetLine(f, "adclist.dat", 5, "ADC PROVIDENCE RI*028"); },
       {"adclist.dat", 5,
        "\"ADC PROVIDENCE RI*028\" does not end in a blank and a 3-digit code before any \"*\""}},
      {"AdcBlankInPartThree",
       [](DataFiles& f) { SetLine(f, "adclist.dat", 6, "ADC MANCHESTER NH 030**SEE NOTE"); },
       {"adclist.dat", 6,
        "\"ADC MANCHESTER NH 030**SEE NOTE\" has a blank after the \"*\", which hides its code"}},
      {"FacilityWithoutKind",
       [](DataFiles& f) { SetLine(f, "dbmclist.dat", 7, "BMCGREENSBORO NC"); },
       {"dbmclist.dat", 7, "\"BMCGREENSBORO NC\" does not start with \"BMC \" or \"ASF \""}},
      {"StateExceptionWithoutStar",
       [](DataFiles& f) { SetLine(f, "statexcp.dat", 2, "20588 MD"); },
       {"statexcp.dat", 2, "\"20588 MD\" is not a zip, \"*\" and a state (zzzzz*ST)"}},
      {"StateExceptionLowerCase",
       [](DataFiles& f) { SetLine(f, "statexcp.dat", 16, "96940*pw"); },
       {"statexcp.dat", 16, "\"96940*pw\" is not a zip, \"*\" and a state (zzzzz*ST)"}},
      {"StateExceptionShortZip",
       [](DataFiles& f) { f.lists.at("statexcp.dat").Add("6390*NY"); },
       {"statexcp.dat", 17, "\"6390*NY\" is not a zip, \"*\" and a state (zzzzz*ST)"}},
      {"StateExceptionNotANumber",
       [](DataFiles& f) { SetLine(f, "statexcp.dat", 4, "twenty"); },
       {"statexcp.dat", 4, "\"twenty\" is not a zip, \"*\" and a state (zzzzz*ST)"}},
      {"StateNotTwoLetters",
       [](DataFiles& f) { SetLine(f, "statlist.dat", 9, "TEX"); },
       {"statlist.dat", 9, "\"TEX\" is not a 2-letter state abbreviation"}},
      {"StateWithANul",
       [](DataFiles& f) { SetLine(f, "statlist.dat", 11, std::string("G\0", 2)); },
       {"statlist.dat", 11, "the line holds the control character 0x00 at position 2"}},
      {"AreaWithoutState",
       [](DataFiles& f) { SetLine(f, "tdlist.dat", 5, "WORCESTER"); },
       {"tdlist.dat", 5, "\"WORCESTER\" is not a city, a blank and a 2-letter state"}},
      {"ScfWithoutItsPrefix",
       [](DataFiles& f) { SetLine(f, "scflist.dat", 6, "MANCHESTER NH"); },
       {"scflist.dat", 6, "\"MANCHESTER NH\" does not end in the SCF's 3-digit prefix"}},
      {"BmcEntryWithAStar",
       [](DataFiles& f) { SetLine(f, "bmcalist.dat", 3, "SPFLD MA*011"); },
       {"bmcalist.dat", 3, "\"SPFLD MA*011\" holds a \"*\""}},
      {"NonBmcEntryWithAStar",
       [](DataFiles& f) { SetLine(f, "nbmclist.dat", 8, "X**Y"); },
       {"nbmclist.dat", 8, "\"X**Y\" holds a \"*\""},
       false},  // MissingFile takes nbmclist.dat away
      {"StampCutShort",
       [](DataFiles& f) { f.stampProblem = BitmapProblem("BM" + std::string(60, '\x7f')); },
       {"stampbw.bmp", kWholeFile, "is cut short: 62 of its 2139062143 bytes"},
       false},
      {"StampNotABitmap",
       [](DataFiles& f) { f.stampProblem = BitmapProblem("GIF89a" + std::string(100, 'x')); },
       {"stampbw.bmp", kWholeFile, "is not a BMP picture"},
       false},
      {"MailTypeOutOfChoices",
       [](DataFiles& f) { SetLine(f, "mailtype.dat", 1, "3"); },
       {"mailtype.dat", 1, "\"3\" is not one of \"0\", \"1\", \"2\""}},
      {"PieceWeightNotADecimal",
       [](DataFiles& f) { SetLine(f, "mailtype.dat", 5, "1,5"); },
       {"mailtype.dat", 5, "\"1,5\" is not a decimal number"}},
      {"TrayMaximumNotAnInteger",
       [](DataFiles& f) {
         SetLine(f, "mailtype.dat", 3, "1");  // flats: the threshold is not derived
         SetLine(f, "mailtype.dat", 7, "500.0");
       },
       {"mailtype.dat", 7, "\"500.0\" is not an integer"},
       false},
      {"ThresholdNotDerivedForLetters",
       [](DataFiles& f) { SetLine(f, "mailtype.dat", 7, "10"); },
       {"mailtype.dat", 6, "full-tray threshold 376 should be 9 for a tray maximum of 10"}},
      {"MailTypeLineMissing",
       [](DataFiles& f) { f.lists.at("mailtype.dat").Delete(7); },
       {"mailtype.dat", 7, "the line is missing"},
       false},
      {"MailerEntryOutOfChoices",
       [](DataFiles& f) { SetLine(f, "mailer.dat", 4, "3"); },
       {"mailer.dat", 4, "\"3\" is not one of \"-1\", \"0\", \"1\", \"2\""}},
      {"MailerZipTooLong",
       [](DataFiles& f) { SetLine(f, "mailer.dat", 3, "787010"); },
       {"mailer.dat", 3, "\"787010\" is longer than a zip"}},
      {"MailerZipNotANumber",
       [](DataFiles& f) { SetLine(f, "mailer.dat", 3, "78701-1234"); },
       {"mailer.dat", 3, "\"78701-1234\" is not an integer"},
       false},
      {"TrayMaximumTooLarge",
       [](DataFiles& f) { SetLine(f, "mailtype.dat", 7, "1500000000"); },
       {"mailtype.dat", 7, "\"1500000000\" is outside 1 to 10000"},
       false},
      {"PrefsCheckBoxNotTOrF",
       [](DataFiles& f) { SetLine(f, "prefs.dat", 3, "T"); },
       {"prefs.dat", 3, "\"T\" is not one of \"t\", \"f\""}},
      {"PrefsFormatNotZeroOrOne",
       [](DataFiles& f) { SetLine(f, "prefs.dat", 6, "2"); },
       {"prefs.dat", 6, "\"2\" is not one of \"0\", \"1\""}},
      {"FontSizeNotAnInteger",
       [](DataFiles& f) { SetLine(f, "fonts.dat", 4, "8.5"); },
       {"fonts.dat", 4, "\"8.5\" is not an integer"}},
      {"FontSizeTooLarge",
       [](DataFiles& f) { SetLine(f, "fonts.dat", 6, "2147483647"); },
       {"fonts.dat", 6, "\"2147483647\" is outside 1 to 144"}},
      {"FontNameEmpty",
       [](DataFiles& f) { SetLine(f, "fonts.dat", 1, ""); },
       {"fonts.dat", 1, "the line is empty"}},
      {"RateWithADollarSign",
       [](DataFiles& f) { SetLine(f, "rates.dat", 52, "$0.101"); },
       {"rates.dat", 52, "\"$0.101\" is not a decimal number"}},
      {"RateLineMissing",
       [](DataFiles& f) { f.lists.at("rates.dat").Delete(86); },
       {"rates.dat", 86, "the line is missing"}},
  };
  return cases;
}

// `SetUpTestSuite` reads the shipped directory once into a heap `DataFiles`, and
// `TearDownTestSuite` frees it. Tests only copy from it, so no fault leaks into another case.
class TableFaultTest : public testing::TestWithParam<FaultCase> {
 protected:
  static void SetUpTestSuite() {
    shipped = new DataFiles(ReadDataFiles(std::string(CORVANT_SOURCE_DIR) + "/tables/"));
  }
  static void TearDownTestSuite() { delete shipped; }
  static DataFiles* shipped;
};
// Stays null until `SetUpTestSuite` runs before the first test of the suite.
DataFiles* TableFaultTest::shipped = nullptr;

TEST_P(TableFaultTest, EachFaultIsReportedOnce) {
  // A by-value copy, so the injection below changes only this test's files.
  DataFiles files = *shipped;
  GetParam().inject(files);
  // Comparing against a one-element vector fails on a missing problem, on a different problem and
  // on any extra problem alike.
  EXPECT_EQ(CheckDataFiles(files), std::vector<TableProblem>{GetParam().expected});
}

// Names each instance after its case, for example
// `Faults/TableFaultTest.EachFaultIsReportedOnce/MissingFile`.
INSTANTIATE_TEST_SUITE_P(Faults, TableFaultTest, testing::ValuesIn(FaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The same faults all at once in a real directory: every one is found, in loading order.
TEST(TableCheckTest, ADirectoryWithEveryFaultReportsThemAll) {
  // Works on a copy of the shipped tables in a temporary directory, so the files on disk can be
  // rewritten and deleted.
  TempDir dir;
  const std::string data = CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path());
  DataFiles files = ReadDataFiles(data);
  // The copy must read without errors, so that every problem found later comes from an injected
  // fault.
  ASSERT_TRUE(files.unreadable.empty());
  std::vector<TableProblem> expected;
  for (const auto& c : FaultCases()) {
    // Non-combinable cases are skipped because they would hide another case's fault or move its
    // line. Their faults still get tested one by one in the parameterized suite.
    if (!c.combinable) continue;
    c.inject(files);
    expected.push_back(c.expected);
  }
  // Writes every remaining list back to disk. A file erased from the lists by a case such as
  // `MissingFile` is unlinked instead, and the unlink must succeed for the missing-file problem to
  // appear.
  for (const auto& name : DataFileNames()) {
    auto it = files.lists.find(name);
    if (it != files.lists.end()) {
      it->second.WriteFile(data + name);
    } else {
      ASSERT_EQ(::unlink((data + name).c_str()), 0);
    }
  }

  // The picture cut after its header still starts with "BM".
  const std::string stamp = ReadWholeFile(data + kStampFile);
  // Keeps the first half of the picture. A 1000-byte stamp, for instance, becomes 500 bytes and is
  // expected as "is cut short: 500 of its 1000 bytes", because the header still states the full
  // size.
  WriteFileAtomic(data + kStampFile, stamp.substr(0, stamp.size() / 2));
  expected.push_back({kStampFile, kWholeFile,
                      "is cut short: " + std::to_string(stamp.size() / 2) + " of its " +
                          std::to_string(stamp.size()) + " bytes"});

  auto problems = CheckDataDirectory(data);
  // Orders problems by file, then line, then text. Sorting both sides makes the comparison
  // independent of the order of discovery, while counts still have to match exactly.
  auto byPlace = [](const TableProblem& a, const TableProblem& b) {
    return std::tie(a.file, a.line, a.what) < std::tie(b.file, b.line, b.what);
  };
  std::sort(problems.begin(), problems.end(), byPlace);
  std::sort(expected.begin(), expected.end(), byPlace);
  EXPECT_EQ(problems, expected);
}

}  // namespace
}  // namespace corvant
