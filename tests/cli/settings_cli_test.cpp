// corvant-cli rates and corvant-cli settings on the shipped tables.
#include <gtest/gtest.h>

#include <string>

#include "common/file_io.h"
#include "common/testing/temp_dir.h"
#include "common/text_list.h"
#include "shell_run.h"

namespace corvant {
namespace {

// Checks corvant-cli rates and settings on a fresh copy of the shipped tables for each case.
// ShippedDir copies the tables and runs each command with --dir in front; SetLine rewrites one
// numbered line of a settings file through TextList, which is how each test changes a setting
// before a run. The rates tests read the one-page rate chart PDF and the message for a truncated
// rates.dat. The settings tests compare its plain-text description, its entry line for each mailer
// choice, and the file-and-line messages for bad or missing values, after which the rest is still
// printed.
struct ShippedDir {
  TempDir dir;
  ShippedDir() { CopyShippedTables(CORVANT_SOURCE_DIR, dir.Path()); }
  // args is taken by value so the --dir pair can be put in front without touching the caller's
  // list.
  ShellRun Cli(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--dir", dir.Path()});
    return RunCli(args);
  }
  // Replaces one line of a settings file.
  void SetLine(const std::string& file, int line, const std::string& text) const {
    const std::string path = dir.Path() + "/tables/" + file;
    TextList list = TextList::ReadFile(path);
    list[line] = text;
    list.WriteFile(path);
  }
};

TEST(RatesCliTest, PrintsTheRateChartPage) {
  ShippedDir d;
  const std::string pdf = d.dir.File("rates.pdf");
  const ShellRun run = d.Cli({"rates", "--output", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  const ShellRun info = Shell("pdfinfo " + Quote(pdf));
  // pdfinfo pads the page count to a column, so the whole padded line is matched.
  EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Corvant Rates Chart"), std::string::npos) << info.out;
  const ShellRun text = Shell("pdftotext -layout " + Quote(pdf) + " -");
  for (const char* expected :
       {"Corvant Rate Charts - ", "Standard Mail Regular Letter-Size Per Piece Rates:",
        "Standard Mail Nonprofit Piece/Pound Rates:", "Per Pound", "5-digit"}) {
    EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;
  }
  // The nonletter minimum piece rate of the shipped table (line 16).
  const std::string rate16 = TextList::ReadFile(d.dir.Path() + "/tables/rates.dat")[16];
  EXPECT_NE(text.out.find(rate16), std::string::npos) << text.out;
}

TEST(RatesCliTest, NeedsItsOutputAndNamesAMissingRateLine) {
  ShippedDir d;
  // rates without --output is a usage error, status 2.
  EXPECT_EQ(d.Cli({"rates"}).status, 2);
  const std::string path = d.dir.Path() + "/tables/rates.dat";
  TextList rates = TextList::ReadFile(path);
  while (rates.Count() > 80) rates.Delete(rates.Count() - 1);
  rates.WriteFile(path);
  const ShellRun run = d.Cli({"rates", "--output", d.dir.File("r.pdf")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("corvant-cli: Line 80 of the settings file rates.dat is missing"),
            std::string::npos)
      << run.err;
}

// Where the mail is entered, in words, for each choice of the Mailer Location dialog.
TEST(SettingsCliTest, EntryLineFollowsTheMailersChoice) {
  struct Case {
    const char* send;
    bool bmcServesAustin;
    const char* entry;
  } cases[] = {
      {"0", true, "at a local carrier station (no entry discount)"},
      {"1", true, "at the AUSTIN TX  SCF (DSCF entry)"},
      {"2", true, "at the DALLAS TX BMC (DBMC entry)"},
      {"2", false, "No dbmc discount for 78701."},  // no BMC or ASF serves the mailer's SCF
  };
  for (const Case& c : cases) {
    ShippedDir d;
    d.SetLine("mailer.dat", 4, c.send);
    // The mailer's zip 78701 falls in area 787, so 0 on that line of dbmcchrt.dat leaves it with
    // no BMC and choice 2 gets a message instead of an entry.
    if (!c.bmcServesAustin) d.SetLine("dbmcchrt.dat", 787, "0");
    const ShellRun run = d.Cli({"settings"});
    EXPECT_NE(run.out.find(std::string("  entry: ") + c.entry + "\n"), std::string::npos)
        << c.send << "\n" << run.out;
  }
}

TEST(SettingsCliTest, TellsWhatASortWillUseInWords) {
  ShippedDir d;
  const ShellRun run = d.Cli({"settings"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The whole output is compared, so any added, reordered or reworded line fails; the values are
  // those of the shipped tables.
  EXPECT_EQ(run.out,
            "program directory: " + d.dir.Path() + " (given with --dir)\n"
            "mailtype.dat:\n"
            "  mail type: Nonautomation\n"
            "  rate category: Regular\n"
            "  size: Letter\n"
            "  piece weight: none given (each piece weighs 2.9306 ounces or less)\n"
            "  maximum pieces in a full tray: 500\n"
            "  full-tray threshold: 376 pieces make a full tray\n"
            "mailer.dat:\n"
            "  mailer: AUSTIN TX 78701\n"
            "  entry: at a local carrier station (no entry discount)\n"
            "prefs.dat:\n"
            "  zip whose state does not match: flagged, and sorted\n"
            "  zip whose city does not match: flagged, and sorted\n"
            "  rejected and questionable zips report: printed after the sort report\n"
            "  file of sort keys and endorsement lines: not saved\n"
            "fonts.dat:\n"
            "  label font: Arial\n"
            "  tray label sizes: left 11, right 11, bottom 8 points\n"
            "  sack label sizes: left 10, right 10 points\n");
  EXPECT_EQ(run.err, "");
}

TEST(SettingsCliTest, FlatsWithAWeightAndEntryAtTheScf) {
  ShippedDir d;
  d.SetLine("mailtype.dat", 1, "2");
  d.SetLine("mailtype.dat", 2, "1");
  d.SetLine("mailtype.dat", 3, "1");
  d.SetLine("mailtype.dat", 4, "1");
  d.SetLine("mailtype.dat", 5, "3.5");
  d.SetLine("mailer.dat", 4, "1");
  d.SetLine("prefs.dat", 4, "t");
  const ShellRun run = d.Cli({"settings"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* expected :
       {"  mail type: Automation\n", "  rate category: Nonprofit\n", "  size: Flat\n",
        "  piece weight: 3.5 ounces\n", "  trays: none: flats go in sacks\n",
        "  entry: at the AUSTIN TX  SCF (DSCF entry)\n",
        "  file of sort keys and endorsement lines: saved, with the standard file names, ascii "
        "comma-delimited\n"}) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
  }
}

// Values out of range, or lines missing, are named with their file and line, and the command
// fails; the rest is still told.
TEST(SettingsCliTest, ValuesOutOfRangeAreNamed) {
  // Each case puts one value the command must name with its file and line, among them 2147483647,
  // the largest 32-bit int, and a zip holding a letter.
  struct Case {
    const char* file;
    int line;
    const char* text;
    const char* message;
  } cases[] = {
      {"fonts.dat", 2, "2147483647", "Line 2 of the settings file fonts.dat holds 2147483647"},
      {"mailtype.dat", 6, "1500000000", "Line 6 of the settings file mailtype.dat holds 1500000000"},
      {"mailtype.dat", 7, "0", "Line 7 of the settings file mailtype.dat holds 0"},
      {"mailer.dat", 3, "7870A", "Line 3 of the settings file mailer.dat holds the zip \"7870A\""},
  };
  for (const Case& c : cases) {
    ShippedDir d;
    d.SetLine(c.file, c.line, c.text);
    const ShellRun run = d.Cli({"settings"});
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_NE(run.err.find(std::string("corvant-cli: ") + c.message), std::string::npos)
        << run.err;
    // "label font: Arial" still appears, so the description goes on past the bad value.
    EXPECT_NE(run.out.find("label font: Arial"), std::string::npos) << run.out;
  }
  ShippedDir d;
  const std::string path = d.dir.Path() + "/tables/prefs.dat";
  TextList prefs = TextList::ReadFile(path);
  prefs.Delete(prefs.Count() - 1);
  prefs.WriteFile(path);
  const ShellRun run = d.Cli({"settings"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Line 6 of the settings file prefs.dat is missing"), std::string::npos)
      << run.err << run.out;
}

}  // namespace
}  // namespace corvant
