#include "print/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/convert.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"
#include "print/report_sections.h"

namespace corvant {
namespace {

// One drawn text: its page (1 is the first sheet of the document) and place.
struct Drawn {
  int page;
  int x;
  int y;
  std::string text;
};

// A small sorted mailing at 72 dots per inch, so a point is a pixel.
struct ReportFixture {
  SortTables sort;
  PieceStore pieces;
  Settings settings;
  PostalTables tables;
  ScriptedUi ui;
  RecordingPrinter printer{612, 792, 72};
  PrintDialogSettings dialog;
  PrintJob job{ui, printer, dialog};
  std::string dataDir = CORVANT_SOURCE_DIR "/tables/";

  explicit ReportFixture(const std::string& mailCode = "RNAL", int pageHeight = 792) {
    printer.Recording().SetSize(612, pageHeight);
    settings.mailType = {"", "0", "0", "0", "0", "", "376", "500"};
    settings.mailer = {"", "AUSTIN", "TX", "78701", "0"};
    settings.fonts = {"", "Arial", "11", "11", "8", "10", "10"};
    settings.prefs = {"", "f", "f", "t", "f", "f", "0"};
    settings.rates = TextList::ReadFile(CORVANT_SOURCE_DIR "/tables/rates.dat");
    tables.Table(PostalTable::AdcList) = {"", "ADC MID ISLAND NY 117", "ADC CENTRAL MA 015"};
    tables.Table(PostalTable::AadcList) = {"", "AADC CENTRAL MA 015", "AADCSPRINGFIELD"};
    sort.mailCode = MailCodeFromText(mailCode).value();
    sort.contentLine = "STD LTRS";
    job.SetDateSource([] { return "1/2/2026"; });
  }

  int Tray(const std::string& destination, const std::string& rate = "Basic",
           const std::string& entry = "None") {
    sort.outputs.push_back(Receptacle{0, destination, entry, rate});
    sort.nextOutput = static_cast<int>(sort.outputs.size());
    return sort.nextOutput - 1;
  }
  int Package(const std::string& label, int k) {
    sort.containers.push_back(Container{0, label, k});
    sort.nextContainer = static_cast<int>(sort.containers.size());
    return sort.nextContainer - 1;
  }
  // Zip rows of count pieces each, the zips from first on, all in container c.
  void Zips(int c, int first, int n, int count = 1) {
    for (int i = 0; i < n; ++i) {
      sort.zipRows.push_back(ZipRow{first + i, count, c});
      sort.containers[static_cast<std::size_t>(c)].count += count;
      sort.outputs[static_cast<std::size_t>(sort.containers[static_cast<std::size_t>(c)].output)]
          .count += count;
      for (int p = 0; p < count; ++p) Piece(first + i);
    }
    sort.zipRowCount = static_cast<int>(sort.zipRows.size()) - 1;
  }
  void Piece(int code) {
    pieces.zips.push_back(code);
    ++pieces.piecesRead;
    if (code < 0) ++pieces.piecesRejected;
    pieces.currentListNumber = std::max(pieces.currentListNumber, 1);
    pieces.listEnds[static_cast<std::size_t>(pieces.currentListNumber)] = pieces.piecesRead;
  }

  bool Print(bool sortReport, PrintChoice choice = {}) {
    ui.printAnswers.push_back(choice);
    return PrintReport(job, ReportSources{sort, pieces, settings, tables, dataDir}, sortReport);
  }

  const std::vector<std::string>& Log() const { return printer.Recording().Log(); }
  bool Logged(const std::string& line) const {
    return std::find(Log().begin(), Log().end(), line) != Log().end();
  }
  std::vector<Drawn> Texts() const {
    std::vector<Drawn> out;
    int page = 0;
    for (const std::string& l : printer.Recording().Log()) {
      if (l == "BeginDoc") page = 1;
      if (l == "NewPage") ++page;
      if (l.rfind("TextOut ", 0) != 0) continue;
      Drawn d{page, 0, 0, ""};
      const std::size_t blank = l.find(' ', 8);
      std::sscanf(l.c_str() + 8, "%d,%d", &d.x, &d.y);
      d.text = l.substr(blank + 1);
      out.push_back(d);
    }
    return out;
  }
  // The first text that starts with prefix (page 0 when there is none).
  Drawn Find(const std::string& prefix, int nth = 0) const {
    for (const Drawn& d : Texts()) {
      if (d.text.rfind(prefix, 0) == 0 && nth-- == 0) return d;
    }
    return Drawn{0, 0, 0, "(not drawn) " + prefix};
  }
  std::vector<Drawn> OnPage(int page) const {
    std::vector<Drawn> out;
    for (const Drawn& d : Texts()) {
      if (d.page == page) out.push_back(d);
    }
    return out;
  }
};

// Where the blocks of one tray of nonautomation letters stand on page 2 at 72 dpi: the heading
// at 66, the tray block from 94 (its sentence at 100, its label at 120), its package list
// sentence at 272 and the first package block at 292, that block's zip codes from 342.
TEST(ZipGridTest, FourToALineAndEachBlockClosesItsLines) {
  ReportFixture f;
  const int k = f.Tray("ALBANY NY 122");
  f.Zips(f.Package("3D 122", k), 12201, 7);
  f.Zips(f.Package("5D 12210", k), 12210, 4, 12);
  f.Zips(f.Package("5D 01234", k), 1234, 1);
  ASSERT_TRUE(f.Print(true));

  EXPECT_EQ(f.Find("Specific Traying and Packaging").y, 66);
  EXPECT_EQ(f.Find("Make a less than full 3-digit tray totaling 56 pieces in 122.").y, 100);
  EXPECT_EQ(f.Find("this tray should contain the following packages:").y, 272);
  EXPECT_EQ(f.Find("A 3-digit package of addresses in 122, totaling 7 pieces.").y, 292);
  // Seven zips: a full line of four, then three 14 points lower, the columns 135 apart.
  const int xs[4] = {72, 207, 342, 477};
  for (int i = 0; i < 7; ++i) {
    const Drawn d = f.Find(IntToStr(12201 + i) + "  1 piece");
    EXPECT_EQ(d.page, 2);
    EXPECT_EQ(d.x, xs[i % 4]) << i;
    EXPECT_EQ(d.y, i < 4 ? 342 : 356) << i;
  }
  // A partly filled line closes 20 points down.
  EXPECT_EQ(f.Find("A 5-digit package of addresses in 12210, totaling 48 pieces.").y, 376);
  EXPECT_EQ(f.Find("12210  12 pieces").y, 426);
  EXPECT_EQ(f.Find("12213  12 pieces").x, 477);
  // Exactly four: the line is full, moves on 14 and closes 6 more, 20 below the zip line too.
  EXPECT_EQ(f.Find("A 5-digit package of addresses in 01234, totaling 1 piece.").y, 446);
  EXPECT_EQ(f.Find("Label this package with a red D sticker, or use ******5-DIGIT 01234 as the "
                   "first line of each address.")
                .y,
            464);
  EXPECT_EQ(f.Find("01234  1 piece").y, 496);
}

TEST(ZipGridTest, WithoutGroupBlocksTheZipsOfAllContainersRunOnInOneGrid) {
  ReportFixture f("RAL");
  f.sort.contentLine = "STD LTRS BC";
  const int k = f.Tray("ALBANY NY 122", "3-Digit");
  f.Zips(f.Package("3D 122", k), 12201, 3);
  f.Zips(f.Package("5D 12210", k), 12210, 2);
  const int k2 = f.Tray("AUSTIN TX 78701", "5-Digit");
  f.Zips(f.Package("5D 78701", k2), 78701, 1, 400);
  ASSERT_TRUE(f.Print(true));
  EXPECT_EQ(f.Find("Specific Traying and Grouping Instructions for this Mailing:").y, 66);
  EXPECT_EQ(f.Find("this tray should contain the following zip codes:").y, 272);
  EXPECT_EQ(f.Find("A 3-digit").page, 0);  // no group blocks
  EXPECT_EQ(f.Find("12201  1 piece").y, 292);
  EXPECT_EQ(f.Find("12210  1 piece").x, 477);
  EXPECT_EQ(f.Find("12211  1 piece").y, 306);
  EXPECT_EQ(f.Find("12211  1 piece").x, 72);
  // The grid closes once, 20 below its partly filled last line; the next tray starts 6 lower.
  EXPECT_EQ(f.Find("Make a full 5-digit tray totaling 400 pieces in 78701.").y, 306 + 20 + 6);
  EXPECT_EQ(f.Find("Presort Discount: 5-Digit").page, 2);
}

TEST(ReceptacleBlockTest, SentencesOfTraysAndSacks) {
  struct Case {
    const char* mailCode;
    const char* destination;
    int pieces;
    const char* make;
    const char* label;
    const char* contents;
  };
  const Case cases[] = {
      {"RNAL", "$ADC CENTRAL MA 015", 600,
       "Make full and overflow ADC trays totaling 600 pieces in ADC 015.",
       "Label these trays as:", "these trays should contain the following packages:"},
      {"RUL", "$AADC CENTRAL MA 015", 600,
       "Make full and overflow AADC trays totaling 600 pieces in AADC 015.",
       "Label these trays as:", "these trays should contain the following groups:"},
      {"RNAF", "$ADC CENTRAL MA 015", 50, "Make an ADC sack totaling 50 pieces in ADC 015.",
       "Label this sack as:", "this sack should contain the following packages:"},
      {"RAL", "ALBANY NY 122", 1, "Make a less than full 3-digit tray totaling 1 piece in 122.",
       "Label this tray as:", "this tray should contain the following zip codes:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.make);
    ReportFixture f(c.mailCode);
    const int k = f.Tray(c.destination, "Mixed12");
    f.Zips(f.Package("AD 2", k), 1501, 1, c.pieces);
    ASSERT_TRUE(f.Print(true));
    const Drawn make = f.Find("Make");
    EXPECT_EQ(make.text, c.make);
    EXPECT_EQ(f.Find("Label ").text, c.label);
    EXPECT_EQ(f.Find(c.contents).page, 2);
    EXPECT_EQ(f.Find("Presort Discount: ").text, "Presort Discount: Mixed");
    EXPECT_EQ(f.Find("Entry Discount: ").text, "Entry Discount: None");
    // The postage categories stand right of the label, 63 points (tray) or 9 (sack) below it.
    const bool sack = std::string(c.mailCode) == "RNAF";
    EXPECT_EQ(f.Find("All pieces in ").y, 120 + (sack ? 9 : 63));
    EXPECT_EQ(f.Find("All pieces in ").x, 414);
  }
}

TEST(ContainerTextTest, EveryLevelCode) {
  struct Case {
    const char* label;
    const char* mailCode;
    ContainerTexts texts;
  };
  const Case cases[] = {
      {"5D 01234", "RNAL", {"A 5-digit", "01234", "a red D", "5-DIGIT 01234"}},
      {"3D 005", "RNAF", {"A 3-digit", "005", "a green 3", "3-DIGIT 005"}},
      {"3S 752", "RAF", {"A 3-digit scheme", "752", "a green 3", "3-DIGIT 752"}},
      {"AD 2", "RNAL", {"An ADC", "ADC 015", "a pink A", "ALL FOR ADC 015"}},
      {"AA 1", "RAL", {"An AADC", "AADC 015", "a pink A", "ALL FOR AADC 015"}},
      // A list line without a blank is its own last word.
      {"AA 2", "RUL", {"An AADC", "AADC AAD", "a pink A", "ALL FOR AADC AAD"}},
      {"MA", "RAL", {"A mixed aadc", "the remaining zips", "a tan MS", "MIXED AADC"}},
      {"MA", "RNAF", {"A mixed adc", "the remaining zips", "a tan MS", "MIXED ADC"}},
      // SCF packages of nonautomation flats.
      {"SC 770", "RNAF", {"An SCF", "SCF 770", "an orange S", "SCF 770"}},
      {"SC 5", "RNAF", {"An SCF", "SCF 5", "an orange S", "SCF 5"}},
  };
  ReportFixture f;
  for (const auto& c : cases) {
    EXPECT_EQ(ContainerText(c.label, MailCodeFromText(c.mailCode).value(), f.tables), c.texts)
        << c.label;
  }
}

TEST(ContainerBlockTest, ScfPackageOfFlats) {
  ReportFixture f("RNAF");
  const int k = f.Tray("$ADC CENTRAL MA 015");
  f.Zips(f.Package("SC 770", k), 77002, 2, 3);
  ASSERT_TRUE(f.Print(true));
  EXPECT_EQ(f.Find("An SCF package").text,
            "An SCF package of addresses in SCF 770, totaling 6 pieces.");
  EXPECT_EQ(f.Find("Label this package").text,
            "Label this package with an orange S sticker, or use ******SCF 770 as the first line "
            "of each address.");
  EXPECT_EQ(f.Find("This package").text,
            "This package should contain pieces for each of the following zip codes:");
  EXPECT_EQ(f.Find("77002  3 pieces").y, f.Find("This package").y + 20);
  EXPECT_EQ(f.Find("This package").x, 72);
}

// A tray or sack block needs room for its label picture and its last line; with less it starts
// on the next page.
TEST(PageBreakTest, ReceptacleBlocksAskForRoomForTheirLastLine) {
  struct Case {
    const char* mailCode;
    int pageHeight;
    int secondBlockPage;
  };
  // One package of one zip after the first block: the second block is tested at 362 (trays)
  // or 293 (sacks).
  const Case cases[] = {
      {"RNAL", 362 + 192, 2},
      {"RNAL", 362 + 191, 3},
      {"RNAF", 293 + 123, 2},
      {"RNAF", 293 + 122, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + IntToStr(c.pageHeight));
    ReportFixture f(c.mailCode, c.pageHeight);
    f.Zips(f.Package("5D 12201", f.Tray("ALBANY NY 12201")), 12201, 1, 10);
    f.Zips(f.Package("5D 12202", f.Tray("ALBANY NY 12202")), 12202, 1, 10);
    ASSERT_TRUE(f.Print(true));
    const Drawn second = f.Find("Make", 1);
    EXPECT_EQ(second.page, c.secondBlockPage);
    EXPECT_EQ(second.y, c.secondBlockPage == 2 ? (c.mailCode[3] == 'F' ? 299 : 368) : 72);
  }
}

TEST(PageBreakTest, ZipLinesContainerBlocksAndTheRejectedListBreakAtTheirRoomTests) {
  ReportFixture f;
  const int k = f.Tray("ALBANY NY 122");
  f.Zips(f.Package("3D 122", k), 12200, 138);  // lines of four from 342, the last of two
  f.Zips(f.Package("5D 12401", k), 12401, 1, 15);
  for (int i = 0; i < 60; ++i) f.Piece(-212345);
  ASSERT_TRUE(f.Print(true));
  // After a full line at y the next follows on the same page while y + 36 fits: the line at
  // 748 is followed at 762 (784 fits), the one at 762 is not (798 does not).
  EXPECT_EQ(f.Find("12319  1 piece").page, 2);
  EXPECT_EQ(f.Find("12319  1 piece").y, 748);
  EXPECT_EQ(f.Find("12323  1 piece").page, 2);
  EXPECT_EQ(f.Find("12323  1 piece").y, 762);
  EXPECT_EQ(f.Find("12324  1 piece").page, 3);
  EXPECT_EQ(f.Find("12324  1 piece").y, 80);
  EXPECT_EQ(f.Find("Corvant Bulk Mail Sort Report - 1/2/2026 - Page 3").page, 3);
  // The last line (two zips) at 122 closes at 142, where the next package block fits.
  EXPECT_EQ(f.Find("12337  1 piece").y, 122);
  EXPECT_EQ(f.Find("A 5-digit package of addresses in 12401").y, 142);
  EXPECT_EQ(f.Find("12401  15 pieces").y, 192);
  // The rejected list follows at 212: title 224, column titles 252, rule 272, entries from 286;
  // an entry needs 28 points, so the page takes entries down to 762.
  EXPECT_EQ(f.Find("Rejected and Questionable Zip Codes:").y, 224);
  EXPECT_EQ(f.Find("Zip Code").y, 252);
  EXPECT_TRUE(f.Logged("LineTo 540,272"));
  EXPECT_EQ(f.Find("12345", 0).y, 286);
  EXPECT_EQ(f.Find("12345", 34).y, 762);
  EXPECT_EQ(f.Find("12345", 34).page, 3);
  EXPECT_EQ(f.Find("12345", 35).page, 4);
  EXPECT_EQ(f.Find("12345", 35).y, 66);
  EXPECT_EQ(f.Find("12345", 59).page, 4);
  EXPECT_EQ(f.printer.Pages(), 4);
}

TEST(RejectedZipsTest, LinesOfTheTable) {
  ReportFixture f;
  for (int i = 1; i <= 150; ++i) {
    if (i == 101) f.pieces.currentListNumber = 2;
    // The 120th piece: state does not match, only flagged; the 7th: malformed (kept 12); the 9th:
    // an area that does not exist.
    f.Piece(i == 120 ? 378701 : i == 7 ? -200012 : i == 9 ? -601234 : 78701);
  }
  ASSERT_TRUE(f.Print(false));
  const auto row = [&](const std::string& zip) {
    std::vector<std::string> cells;
    const int y = f.Find(zip).y;
    for (const Drawn& d : f.Texts()) {
      if (d.y == y) cells.push_back(IntToStr(d.x) + " " + d.text);
    }
    return cells;
  };
  // The recording canvas's characters are 6 points wide at 12 points.
  EXPECT_EQ(row("78701"), (std::vector<std::string>{"72 78701", "147 2", "195 20", "252 included",
                                                    "342 State does not match zip code."}));
  EXPECT_EQ(row("12"), (std::vector<std::string>{"72 12", "147 1", "201 7", "252 rejected",
                                                 "342 Zip code has too few or too many digits."}));
  EXPECT_EQ(row("01234"),
            (std::vector<std::string>{"72 01234", "147 1", "201 9", "252 rejected",
                                      "342 There is no post office with this zip code."}));
  // The verification report's list starts where its summary page ends.
  EXPECT_EQ(f.Find("Rejected and Questionable Zip Codes:").y, 201);
  EXPECT_EQ(f.Find("Zip Code", 1).y, 229);  // after the page title
  EXPECT_EQ(f.Find("12").y, 263);
  EXPECT_EQ(f.Find("No problems").page, 0);
  EXPECT_TRUE(std::find(f.printer.Recording().Log().begin(), f.printer.Recording().Log().end(),
                        "LineTo 540,249") != f.printer.Recording().Log().end());
}

TEST(RejectedZipsTest, NoProblemsNoted) {
  ReportFixture f;
  for (int i = 0; i < 5; ++i) f.Piece(78701);
  ASSERT_TRUE(f.Print(false));
  EXPECT_EQ(f.Find("No problems were noted.").y, 263);
  EXPECT_EQ(f.Find("No problems were noted.").x, 72);
  EXPECT_EQ(f.Find("Zip Code").page, 1);
}

TEST(VerificationReportTest, FromPageTwoBreaksWhereTheFullPrintoutDoes) {
  auto build = [](ReportFixture& f) {
    for (int i = 0; i < 100; ++i) f.Piece(-600000 - i);
  };
  ReportFixture full, fromTwo;
  build(full);
  build(fromTwo);
  ASSERT_TRUE(full.Print(false));
  ASSERT_TRUE(fromTwo.Print(false, PrintChoice{2, 9999, 1}));
  EXPECT_EQ(full.Find("Zip Code Verification Report").page, 1);
  EXPECT_EQ(full.printer.Pages(), 3);
  // The undrawn first sheet is reused: the document is pages 2 and 3 of the full printout.
  EXPECT_EQ(fromTwo.printer.Pages(), 2);
  for (int page : {1, 2}) {
    const auto got = fromTwo.OnPage(page);
    const auto want = full.OnPage(page + 1);
    ASSERT_EQ(got.size(), want.size()) << page;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, want[i].text);
      EXPECT_EQ(got[i].y, want[i].y);
    }
  }
  EXPECT_EQ(fromTwo.Find("Corvant Zip Code Verification Report - 1/2/2026 - Page 2").y, 36);
  EXPECT_EQ(full.Log().front(), "Title Corvant Verification Report");
}

TEST(SortReportTest, PageRangeAndPreferences) {
  struct Case {
    const char* name;
    PrintChoice choice;
    const char* prefReport;
    bool summary, instructions, rejected;
    std::string cancelOn = "";  // the page the "Printing" window shows when Cancel is clicked
  };
  const Case cases[] = {
      {"whole report", {1, 9999, 1}, "t", true, true, true},
      {"only the summary page", {1, 1, 1}, "t", true, false, false},
      {"no rejected list", {1, 9999, 1}, "f", true, true, false},
      {"from page 2", {2, 9999, 1}, "t", false, true, true},
      {"check box not exactly t", {1, 9999, 1}, "T", true, true, false},
      {"cancelled on the summary page", {1, 9999, 2}, "t", true, false, false, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportFixture f;
    f.settings.prefs[3] = c.prefReport;
    f.Zips(f.Package("5D 12201", f.Tray("ALBANY NY 12201")), 12201, 1, 10);
    f.Piece(-200012);
    f.ui.cancelPrintingOnPage = c.cancelOn;
    ASSERT_TRUE(f.Print(true, c.choice));
    EXPECT_EQ(f.printer.Documents(), 1);
    EXPECT_EQ(f.Find("Bulk Mail Sort Report").page != 0, c.summary);
    EXPECT_EQ(f.Find("Specific Traying").page != 0, c.instructions);
    EXPECT_EQ(f.Find("Rejected and Questionable").page != 0, c.rejected);
    EXPECT_EQ(f.printer.Pages(), c.summary && c.instructions ? 2 : 1);
    if (c.instructions) {
      // The report ends with the zip lines, or goes on with the list on the same page.
      EXPECT_EQ(f.Find("Corvant Bulk Mail Sort Report - 1/2/2026 - Page 2").page,
                c.summary ? 2 : 1);
    }
    EXPECT_EQ(f.Log().front(), "Title Corvant Sort Report");
  }
}

TEST(SortReportTest, SecondCopyIsTheSame) {
  ReportFixture f("RAF");
  f.settings.mailType = {"", "2", "0", "1", "0", "", "376", "500"};
  const int k = f.Tray("ALBANY NY 122", "Mixed12");
  f.Zips(f.Package("3D 122", k), 12201, 30);
  ASSERT_TRUE(f.Print(true, PrintChoice{1, 9999, 2}));
  EXPECT_EQ(f.printer.Documents(), 2);
  const auto& log = f.printer.Recording().Log();
  const auto second = std::find(log.begin() + 1, log.end(), "Title Corvant Sort Report");
  ASSERT_NE(second, log.end());
  EXPECT_EQ(std::vector<std::string>(log.begin(), second),
            std::vector<std::string>(second, log.end()));
  // 12 of the 30 pieces count on the 3/5 line, 18 on the basic one, in both copies.
  const auto texts = f.printer.Recording().LinesStartingWith("TextOut ");
  auto drawnTimes = [&](const std::string& text) {
    return std::count_if(texts.begin(), texts.end(), [&](const std::string& l) {
      return l.size() > text.size() &&
             l.compare(l.size() - text.size() - 1, text.size() + 1, " " + text) == 0;
    });
  };
  EXPECT_EQ(drawnTimes("12"), 2);
  EXPECT_EQ(drawnTimes("18"), 2);
  EXPECT_EQ(drawnTimes("3/5 Flat"), 6);
}

TEST(SummaryPageTest, LogoWithOrWithoutItsPicture) {
  TempDir dir;
  dir.Write("stampbw.bmp", "not a picture");
  struct Case {
    std::string dataDir;
    bool picture;
  };
  const Case cases[] = {
      {CORVANT_SOURCE_DIR "/tables/", true},
      {CORVANT_SOURCE_DIR "/tables", true},
      {dir.Path(), false},  // unreadable
      {dir.Path() + "/nowhere/", false},
  };
  std::vector<std::string> withPicture;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataDir);
    ReportFixture f;
    f.dataDir = c.dataDir;
    f.Zips(f.Package("5D 12201", f.Tray("ALBANY NY 12201")), 12201, 1, 10);
    ASSERT_TRUE(f.Print(true));
    std::vector<std::string> log;
    for (const std::string& l : f.printer.Recording().Log()) {
      if (l.rfind("StretchDraw ", 0) == 0) {
        EXPECT_TRUE(c.picture);
        EXPECT_EQ(l, "StretchDraw 52,41 84,73 " + c.dataDir + (c.dataDir.back() == '/' ? "" : "/") +
                         "stampbw.bmp");
      } else {
        log.push_back(l);
      }
    }
    EXPECT_TRUE(f.Logged("RoundRect 36,34 180,79 12,12"));
    if (withPicture.empty()) {
      withPicture = log;
    } else {
      EXPECT_EQ(log, withPicture);  // nothing else changes
    }
  }
}

TEST(SummaryPageTest, VerificationPageEndsAfterTheZipCodeInformation) {
  ReportFixture f;
  f.Piece(78701);
  ASSERT_TRUE(f.Print(false));
  const auto page = f.OnPage(1);
  std::vector<std::string> texts;
  for (const Drawn& d : page) {
    if (d.y < 189) texts.push_back(IntToStr(d.y) + " " + d.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "36 Zip Code Verification Report", "70 TM", "41 Cor", "56 vant",
                       "54 1/2/2026", "99 Rejected Zip Codes Information:",
                       "118 Corvant rejects any zip codes that do not have five digits, nine "
                       "digits, or five digits followed by a dash",
                       "130 followed by four digits, or whose first three digits do not match a "
                       "listing on the USPS list of three-digit zip code",
                       "142 areas. The mailer can also choose to have Corvant reject (or flag "
                       "without rejecting) any zip code that",
                       "154 does not match its accompanying state or city. All rejected and "
                       "flagged zip codes are included in a \"Rejected",
                       "166 and Questionable Zip Codes\" list at the end of this report."}));
  // Title centred 18 points right of the middle, date 10 points right of it.
  const Drawn title = f.Find("Zip Code Verification Report");
  EXPECT_EQ(title.x, (612 - 28 * 7) / 2 + 18);
  EXPECT_EQ(f.Find("1/2/2026").x, (612 - 8 * 6) / 2 + 10);
  EXPECT_EQ(f.Find("Pieces rejected").page, 0);
  EXPECT_EQ(f.ui.printingPages.front(), "1");
}

TEST(SummaryPageTest, FlatsWithoutPoundRatesGetTheGeneralInstructions) {
  ReportFixture f("RNAF");
  f.settings.mailType = {"", "0", "0", "1", "0", "", "376", "500"};
  f.Zips(f.Package("5D 12201", f.Tray("ALBANY NY 12201", "3/5-Digit")), 12201, 1, 43);
  ASSERT_TRUE(f.Print(true));
  const Drawn total = f.Find("Total - Part B (Carry to front of form.)");
  const Drawn title = f.Find("General Instructions for Preparing Sacks and Packages:");
  EXPECT_EQ(title.y, total.y + 28);
  EXPECT_EQ(title.x, 36);
  const Drawn first = f.Find("To comply with postal regulations");
  EXPECT_EQ(first.y, title.y + 20);
  EXPECT_EQ(first.x, 54);
  EXPECT_EQ(f.Find("3.) The order of the pieces").y, first.y + 12 * 12);
  EXPECT_EQ(f.Find("\"Applicable rate").page, 0);
  EXPECT_EQ(f.Find("If Sacking, Based On:  125 pcs.").page, 1);
}

TEST(SummaryPageTest, ChartLinesAndTotalsDecimalAligned) {
  ReportFixture f;
  f.Zips(f.Package("5D 12201", f.Tray("ALBANY NY 12201", "3/5-Digit")), 12201, 1, 43);
  f.Zips(f.Package("5D 12202", f.Tray("ALBANY NY 12202", "Basic", "DBMC")), 12202, 1, 4000);
  f.settings.rates[2] = "0.226";
  ASSERT_TRUE(f.Print(true));
  // Text 6 points a character at 12 points: "$9.72" has its "$9" end at 513.
  EXPECT_EQ(f.Find("$9.72").x, 513 - 12);
  EXPECT_EQ(f.Find("$944.00").x, 513 - 24);  // 4000 x 0.236
  EXPECT_EQ(f.Find("$953.72").x, 513 - 24);
  EXPECT_EQ(f.Find("43").x, 441 - 12);
  EXPECT_EQ(f.Find("Total - Part B (Carry to front of form.)").y, f.Find("$953.72").y);
  EXPECT_EQ(f.Find("None").y, f.Find("3/5 Letter").y);
  EXPECT_EQ(f.Find("DBMC").y, f.Find("3/5 Letter", 1).y);
  // Each entry group opens 8 below the line before; lines are 14 apart.
  EXPECT_EQ(f.Find("DBMC").y, f.Find("Basic Letter").y + 14 + 8);
}

}  // namespace
}  // namespace corvant
