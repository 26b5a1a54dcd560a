/*
 * Checks label printing: LabelText turns an output receptacle into label words and barcode digits,
 * DrawBarcode and BarcodeWidth produce Interleaved 2 of 5 bars, DrawReceptacleLabel lays out one
 * label, and PrintLabels runs a whole job. LabelFixture holds the sort tables, settings and postal
 * tables that LabelSources bundles, plus a PrintJob wired to a scripted UI and a recording
 * printer. Tests therefore read their results as logged drawing lines. Barcodes are checked both
 * by their FillRect coordinates and by decoding them back with DecodeItfRow. The job tests cover
 * page layout, page ranges, cancelling, and how a failure or an out-of-range setting aborts the
 * document.
 */
#include "print/labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/convert.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"
#include "itf_decoder.h"

namespace corvant {
namespace {

// Makes a 1000-entry chart indexed by three-digit prefix, with every entry "0" except the given
// ones; Chart({{787, "2"}}) sets only entry 787.
TextList Chart(std::initializer_list<std::pair<int, const char*>> entries) {
  TextList chart;
  for (int i = 0; i < 1000; ++i) chart.Add("0");
  for (const auto& [prefix, value] : entries) chart[prefix] = value;
  return chart;
}

// A little postal network around the mailer at AUSTIN TX 78701: SCF line 2, BMC line 3.
struct LabelFixture {
  SortTables sort;
  Settings settings;
  PostalTables tables;
  ScriptedUi ui;
  // The positions asserted in the layout tests are in this printer's units at resolution 72; InJob
  // can change the resolution for a single job.
  RecordingPrinter printer{612, 792, 72};
  PrintDialogSettings dialog;
  // Declared after ui, printer and dialog because members are built in declaration order and the
  // job is constructed from those three.
  PrintJob job{ui, printer, dialog};

  LabelFixture() {
    // Settings lists start with an unused entry so that index 1 is the first line. The tests index
    // fonts and mailType by these line numbers, and mailer[3] and mailer[4] are the zip and send
    // setting changed in the origin test.
    settings.mailType = {"", "0", "0", "0", "0", "", "376", "500"};
    settings.mailer = {"", "AUSTIN", "TX", "78701", "0"};
    settings.fonts = {"", "Arial", "11", "11", "8", "10", "10"};
    tables.Table(PostalTable::ScfChart) = Chart({{787, "2"}});
    tables.Table(PostalTable::ScfList) = {"", "SAN ANTONIO TX 780", "AUSTIN TX 787"};
    // Prefix 787 maps to entry -3, and DbmcList has a third line; with send 2 and zip 78701 the
    // origin test expects "DALLAS".
    tables.Table(PostalTable::BmcChart) = Chart({{787, "-3"}});
    tables.Table(PostalTable::DbmcList) = {"", "BMC DENVER CO", "BMC KANSAS CITY MO", "BMC DALLAS"};
    sort.contentLine = "STD LTRS";
    // A fixed date source keeps the page headers comparable character for character.
    job.SetDateSource([] { return "12/12/26"; });
  }
  LabelSources Sources() const { return LabelSources{sort, settings, tables}; }
  // Every receptacle gets entry "None" and rate "Basic", and nextOutput is kept equal to the
  // vector's size after each append.
  void Add(const std::string& destination, int count) {
    sort.outputs.push_back(Receptacle{count, destination, "None", "Basic"});
    sort.nextOutput = static_cast<int>(sort.outputs.size());
  }
  // resize(1) drops any receptacles an earlier call added, so the one appended always sits at
  // index 1, the index LabelText is asked for.
  LabelTexts Texts(const std::string& mailCode, const std::string& destination, int count) {
    sort.mailCode = MailCodeFromText(mailCode).value();
    sort.outputs.resize(1);
    Add(destination, count);
    return LabelText(Sources(), 1);
  }
  const std::vector<std::string>& Log() const { return printer.Recording().Log(); }
  std::vector<std::string> Lines(const std::string& prefix) const {
    return printer.Recording().LinesStartingWith(prefix);
  }
  // Matches whole lines of the log, so the expected text must give the command and its coordinates
  // exactly.
  bool Logged(const std::string& line) const {
    return std::find(Log().begin(), Log().end(), line) != Log().end();
  }
  // Lays out draw() as the content of a one-copy job on a printer of that resolution, from
  // the page that choice gives.
  void InJob(const std::function<void()>& draw, int resolution = 72, PrintChoice choice = {}) {
    printer.Recording().SetResolution(resolution);
    ui.printAnswers.push_back(choice);
    job.Run(PrintJobKind{"Test", 1, true}, draw);
  }
};

}  // namespace

// gtest calls this to print a LabelTexts when an expectation fails, writing every field in order,
// separated by "|".
void PrintTo(const LabelTexts& t, std::ostream* os) {
  *os << "{" << t.unitWord << "|" << t.quantityWord << "|" << t.levelWord << "|" << t.areaText
      << "|" << t.contentCode << "|" << t.cityText << "|" << t.codeText << "|" << t.contentText
      << "|" << t.thirdLine << "|" << t.barcodeDigits << "|" << t.originLine << "}";
}

namespace {

// Barcode digits join the code, the content code and, on trays only, two more digits. An RNAL tray
// for "AUSTIN TX 01234" gives 01234 + 033 + 07; a 3-digit code is padded with 00, as in 122 + 00 +
// 515 + 01 for RAL; sacks stop after the content code, as in 01234 + 300. A leading % gives a
// mixed level and $ gives ADC or AADC. Text after * joins the content line, and text after **
// becomes the third line.
TEST(LabelTextTest, EveryDestinationForm) {
  struct Case {
    const char* mailCode;
    const char* destination;
    int count;
    LabelTexts expected;
  };
  const std::string origin = "AUSTIN TX 78701";
  const Case cases[] = {
      {"RAL",
       "%MXD SPFLD MA 011*WKG",
       100,
       {" tray", " a less than full", "mixed aadc", "the remaining zip codes", "423",
        "MXD SPFLD MA", "011", "STD LTRS WKG", "", "0110042301", origin}},
      {"RNAL",
       "%MXD MID ISLAND NY 117*WKG",
       376,
       {" tray", " a full", "mixed adc", "the remaining zip codes", "036", "MXD MID ISLAND NY",
        "117", "STD LTRS WKG", "", "1170003607", origin}},
      {"RNAF",
       "%MXD MID ISLAND NY 117*WKG",
       900,
       {" sack", " a", "mixed adc", "the remaining zip codes", "300", "MXD MID ISLAND NY", "117",
        "STD LTRS WKG", "", "11700300", origin}},
      {"RUL",
       "%MXD SPFLD MA 011*WKG",
       10,
       {" tray", " a less than full", "mixed aadc", "the remaining zip codes", "424",
        "MXD SPFLD MA", "011", "STD LTRS WKG", "", "0110042407", origin}},
      {"RNAL",
       "$ADC CENTRAL MA 015",
       400,
       {" tray", " a full", "ADC", "ADC 015", "035", "ADC CENTRAL MA", "015", "STD LTRS", "",
        "0150003507", origin}},
      {"RNAF",
       "$ADC CENTRAL MA 015",
       40,
       {" sack", " an", "ADC", "ADC 015", "300", "ADC CENTRAL MA", "015", "STD LTRS", "",
        "01500300", origin}},
      {"RAF",
       "$ADC CENTRAL MA 015*SECOND**THIRD PART",
       40,
       {" sack", " an", "ADC", "ADC 015", "324", "ADC CENTRAL MA", "015", "STD LTRS SECOND",
        "THIRD PART", "01500324", origin}},
      {"RUL",
       "$AADC CENTRAL MA 015",
       600,
       {" trays", " full and overflow", "AADC", "AADC 015", "415", "AADC CENTRAL MA", "015",
        "STD LTRS", "", "0150041507", origin}},
      {"RAL",
       "$AADC CENTRAL MA 015",
       500,
       {" tray", " a full", "AADC", "AADC 015", "519", "AADC CENTRAL MA", "015", "STD LTRS", "",
        "0150051901", origin}},
      {"RNAL",
       "ALBANY NY 122",
       300,
       {" tray", " a less than full", "3-digit", "122", "034", "ALBANY NY", "122", "STD LTRS", "",
        "1220003407", origin}},
      {"RAL",
       "ALBANY NY 122",
       300,
       {" tray", " a less than full", "3-digit", "122", "515", "ALBANY NY", "122", "STD LTRS", "",
        "1220051501", origin}},
      {"RAF",
       "CENTRAL MA 015**013-015,017",
       60,
       {" sack", " a", "3-digit scheme", "015", "428", "CENTRAL MA", "015", "STD LTRS",
        "013-015,017", "01500428", origin}},
      {"RNAL",
       "AUSTIN TX 01234",
       376,
       {" tray", " a full", "5-digit", "01234", "033", "AUSTIN TX", "01234", "STD LTRS", "",
        "0123403307", origin}},
      {"RAL",
       "AUSTIN TX 01234",
       376,
       {" tray", " a full", "5-digit", "01234", "511", "AUSTIN TX", "01234", "STD LTRS", "",
        "0123451101", origin}},
      {"RNAF",
       "AUSTIN TX 01234",
       376,
       {" sack", " a", "5-digit", "01234", "300", "AUSTIN TX", "01234", "STD LTRS", "", "01234300",
        origin}},
  };
  // Traced quantity words: tray counts of 10, 100 and 300 read "a less than full", 376, 400 and
  // 500 read "a full", and 600 on RUL reads as plural trays "full and overflow"; sacks take "a" or
  // "an" to suit the level word that follows.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + c.destination);
    // A fresh fixture per case, since Texts changes the sort's mail code and outputs.
    LabelFixture f;
    EXPECT_EQ(f.Texts(c.mailCode, c.destination, c.count), c.expected);
  }
}

TEST(LabelTextTest, OriginLineByWhereTheMailIsEntered) {
  struct Case {
    const char* zip;
    const char* send;
    const char* origin;
  };
  const Case cases[] = {
      {"78701", "0", "AUSTIN TX 78701"}, {"78701", "-1", "AUSTIN TX 78701"},
      {"78701", "1", "AUSTIN TX 787"},   {"78701", "2", "DALLAS"},
      {"787", "2", "AUSTIN TX 787"},
  };
  for (const auto& c : cases) {
    LabelFixture f;
    f.settings.mailer[3] = c.zip;
    f.settings.mailer[4] = c.send;
    EXPECT_EQ(f.Texts("RNAL", "ALBANY NY 122", 10).originLine, c.origin) << c.zip << c.send;
  }
}

// At resolution 72 a narrow element is 1 unit and a wide one 3. The bar from 14 to 17 is digit 1's
// first wide bar, the space from 19 to 22 is digit 2's wide second space, and every bar spans y 20
// to 72. The brush is set black for the bars and white after them.
TEST(BarcodeTest, ElementsOfAKnownPair) {
  LabelFixture f;
  f.InJob([&] { DrawBarcode(f.job, "12", 10, 20); });
  // Start NNNN; 1 as bars WNNNW interleaved with 2 as spaces NWNNW; stop WNN.
  const std::vector<std::string> expected = {
      "FillRect 10,20 11,72", "FillRect 12,20 13,72", "FillRect 14,20 17,72",
      "FillRect 18,20 19,72", "FillRect 22,20 23,72", "FillRect 24,20 25,72",
      "FillRect 26,20 29,72", "FillRect 32,20 35,72", "FillRect 36,20 37,72"};
  EXPECT_EQ(f.Lines("FillRect"), expected);
  EXPECT_EQ(f.Lines("BrushColor"),
            (std::vector<std::string>{"BrushColor 0,0,0", "BrushColor 255,255,255"}));
}

// The barcode's extent as drawn: from its first bar's left edge to its last bar's right edge.
int DrawnWidth(const RecordingCanvas& canvas) {
  // left starts beyond any coordinate and right at -1, then both widen to cover every FillRect;
  // the result is right minus left.
  int left = 1 << 30, right = -1;
  for (const auto& l : canvas.LinesStartingWith("FillRect ")) {
    int x1, y1, x2, y2;
    std::sscanf(l.c_str(), "FillRect %d,%d %d,%d", &x1, &y1, &x2, &y2);
    left = std::min(left, x1);
    right = std::max(right, x2);
  }
  return right - left;
}

// Eight digits take 17 wide and 30 narrow elements, and ten take 21 wide and 36 narrow. Narrow 1
// and wide 3 at 72 give 51 + 30 = 81, narrow 4 and wide 12 at 300 give 324, and at 96 narrow 1
// with wide 4 gives 68 + 30 = 98 and 84 + 36 = 120.
TEST(BarcodeTest, WidthsFollowTheRoundedElements) {
  struct Case {
    int resolution;
    const char* digits;
    int width;
  };
  const Case cases[] = {
      {72, "01234033", 81},     {72, "0123403307", 99}, {300, "01234033", 324},
      {300, "0123403307", 396}, {96, "01234033", 98},   {96, "0123403307", 120},
  };
  for (const auto& c : cases) {
    LabelFixture f;
    f.InJob([&] { DrawBarcode(f.job, c.digits, 0, 0); }, c.resolution);
    EXPECT_EQ(DrawnWidth(f.printer.Recording()), c.width) << c.resolution << " " << c.digits;
    // BarcodeWidth must reach the same extent from the digit count alone, without drawing.
    EXPECT_EQ(BarcodeWidth(f.job, static_cast<int>(std::string(c.digits).size())), c.width);
  }
}

TEST(BarcodeTest, TextThatIsNoEvenRunOfDigitsDrawsNoBars) {
  // An odd count of digits, a non-digit and an empty text must each leave the recording without a
  // single FillRect.
  for (const char* text : {"123", "12A4", ""}) {
    LabelFixture f;
    f.InJob([&] { DrawBarcode(f.job, text, 0, 0); });
    EXPECT_TRUE(f.Lines("FillRect").empty()) << text;
  }
}

// Rasterises the barcode rows of the recorded bars (one row through their middle) and reads it.
std::optional<std::string> DecodeRecordedBars(const RecordingCanvas& canvas, int width) {
  // Each FillRect darkens x from x1 up to but not including x2, the same span DrawnWidth measures;
  // at() throws for any bar past the row's width.
  std::vector<bool> row(static_cast<std::size_t>(width), false);
  for (const auto& l : canvas.LinesStartingWith("FillRect ")) {
    int x1, y1, x2, y2;
    std::sscanf(l.c_str(), "FillRect %d,%d %d,%d", &x1, &y1, &x2, &y2);
    for (int x = x1; x < x2; ++x) row.at(static_cast<std::size_t>(x)) = true;
  }
  return testing::DecodeItfRow(row);
}

// Round-trips each code through drawing and decoding at four resolutions, so the rounded element
// widths must keep every wide element more than twice the narrowest.
TEST(BarcodeTest, DecodesBackToItsDigits) {
  for (int resolution : {72, 96, 300, 600}) {
    for (const char* digits : {"0123403307", "1220051501", "01500428", "9876543210"}) {
      LabelFixture f;
      f.InJob([&] { DrawBarcode(f.job, digits, 5, 5); }, resolution);
      EXPECT_EQ(DecodeRecordedBars(f.printer.Recording(), 2000), std::optional<std::string>(digits))
          << resolution;
    }
  }
}

// With the pen at y 100, the column 2 label starts at x 306 and is 238 wide and 141 tall, and text
// sits 15 in from its left edge. The code 122 is right-aligned at 306 + 234 minus three 5-pixel
// characters, and the origin is centred on 306 + 162 using the 4-pixel characters of the 8 pt
// font.
TEST(LabelLayoutTest, TrayLabelAtItsOffsets) {
  LabelFixture f;
  f.sort.mailCode = MailCode::kRal;
  f.Add("ALBANY NY 122", 300);
  f.InJob([&] {
    f.job.GetCanvas().MoveTo(0, 100);
    DrawReceptacleLabel(f.job, f.Sources(), 1, 2);
  });
  auto& c = f.printer.Recording();
  // The recording canvas's characters are half the font's pixel height wide: 5 at 11 pt, 4 at 8.
  EXPECT_TRUE(f.Logged("Rectangle 306,100 544,241"));
  EXPECT_TRUE(f.Logged("TextOut 321,107 ALBANY NY"));
  EXPECT_TRUE(f.Logged("TextOut 321,122 STD LTRS"));
  EXPECT_TRUE(f.Logged("TextOut " + std::to_string(306 + 234 - 3 * 5) + ",107 122"));
  EXPECT_TRUE(f.Logged("TextOut 335,214 1220051501"));  // 28.8 pt rounds to 29
  const std::string origin = "AUSTIN TX 78701";
  EXPECT_TRUE(f.Logged("TextOut " +
                       std::to_string(306 + 162 - static_cast<int>(origin.size()) * 4 / 2) +
                       ",214 " + origin));
  EXPECT_EQ(f.Lines("Polygon").size(), 4u);
  EXPECT_EQ(f.Lines("Polygon").front(), "Polygon 438,204 450,181 462,181 450,204");
  EXPECT_EQ(f.Lines("FillRect").front(), "FillRect 321,152 322,204");
  // Also fixes the font and pen position the label leaves behind once drawing ends.
  EXPECT_EQ(c.Font(), (FontDesc{"Arial", 10}));
  EXPECT_EQ(c.PenPos(), (Point{306, 163}));
}

// The 8-digit sack barcode starts at x 66 and is 81 wide, so it ends at 147, before the text
// column at 54 + 106 = 160; sack labels draw no polygons.
TEST(LabelLayoutTest, SackLabelBarcodeEndsBeforeTheTextColumn) {
  LabelFixture f;
  f.sort.mailCode = MailCode::kRnaf;
  f.Add("CENTRAL MA 015**013-015,017", 60);
  f.InJob([&] {
    f.job.GetCanvas().MoveTo(0, 126);
    DrawReceptacleLabel(f.job, f.Sources(), 1, 1);
  });
  auto& c = f.printer.Recording();
  EXPECT_TRUE(f.Logged("Rectangle 54,126 292,195"));
  EXPECT_TRUE(f.Logged("TextOut 160,135 CENTRAL MA"));
  EXPECT_TRUE(f.Logged("TextOut 160,148 STD LTRS"));
  EXPECT_TRUE(f.Logged("TextOut 160,175 AUSTIN TX 78701"));
  EXPECT_TRUE(f.Logged("TextOut " + std::to_string(54 + 233 - 11 * 5) + ",153 013-015,017"));
  EXPECT_EQ(f.Lines("FillRect").front(), "FillRect 66,136 67,188");
  EXPECT_EQ(DrawnWidth(c), 81);
  EXPECT_LT(66 + 81, 54 + 106);
  EXPECT_TRUE(f.Lines("Polygon").empty());
  EXPECT_EQ(c.PenPos(), (Point{54, 135}));
}

TEST(LabelLayoutTest, NothingIsDrawnBeforeThePageRange) {
  LabelFixture f;
  f.sort.mailCode = MailCode::kRal;
  f.Add("ALBANY NY 122", 300);
  // Page 1 of a job printed from page 2.
  f.InJob([&] { DrawReceptacleLabel(f.job, f.Sources(), 1, 1); }, 72, PrintChoice{2, 9999, 1});
  // With the range starting at page 2, laying out a label on page 1 must log none of these four
  // drawing kinds.
  for (const char* kind : {"Rectangle", "TextOut", "FillRect", "Polygon"}) {
    EXPECT_TRUE(f.Lines(kind).empty()) << kind;
  }
}

// The left edges and tops of the label frames in the order they were drawn, with "page" marks.
std::vector<std::string> Frames(const LabelFixture& f) {
  // Each "Rectangle x,y ..." line contributes the text between the 10-character "Rectangle "
  // prefix and the next space, so the result reads like {"54,126", "page", "54,66"}.
  std::vector<std::string> out;
  for (const auto& l : f.Log()) {
    if (l == "NewPage") out.push_back("page");
    if (l.rfind("Rectangle ", 0) == 0) out.push_back(l.substr(10, l.find(' ', 10) - 10));
  }
  return out;
}

TEST(PrintLabelsTest, LabelsPerTrayFollowTheFullTrayCount) {
  struct Case {
    int count;
    std::size_t labels;
  };
  // Labels per tray are the count divided by 376, rounded up: 753 / 376 is just over 2 and needs 3
  // labels, 400 and 600 need 2, and a count of 0 prints none.
  for (const Case& c : {Case{600, 2}, Case{300, 1}, Case{400, 2}, Case{376, 1}, Case{752, 2},
                        Case{753, 3}, Case{0, 0}}) {
    LabelFixture f;
    f.sort.mailCode = MailCode::kRnal;
    f.Add("ALBANY NY 122", c.count);
    PrintLabels(f.job, f.Sources());
    EXPECT_EQ(f.Lines("Rectangle").size(), c.labels) << c.count;
  }
}

// Tray labels run in two columns at x 54 and 306 and in rows 162 apart, four rows to a page. Page
// 1 starts lower, at y 126, below the instruction lines at y 72 and 90. The ninth of ten labels
// therefore opens page 2 at y 66, and each page gets one header.
TEST(PrintLabelsTest, RowsFillThePageAndTheNinthTrayLabelStartsTheNext) {
  LabelFixture f;
  f.sort.mailCode = MailCode::kRnal;
  for (int i = 0; i < 10; ++i) f.Add("ALBANY NY 122", 376);
  PrintLabels(f.job, f.Sources());
  EXPECT_EQ(Frames(f),
            (std::vector<std::string>{"54,126", "306,126", "54,288", "306,288", "54,450", "306,450",
                                      "54,612", "306,612", "page", "54,66", "306,66"}));
  EXPECT_EQ(f.Log().front(), "Title Corvant Tray Labels");
  EXPECT_EQ(f.Lines("TextOut 54,72 ").front(),
            "TextOut 54,72 Tray labels must be on white or manila paper, between 80 and 100 "
            "pound weight.");
  EXPECT_EQ(f.Lines("TextOut 54,90 ").front(),
            "TextOut 54,90 Tray and sack labels are not required to have barcodes until July 1, "
            "1997.");
  const auto headers = f.Lines("TextOut");
  EXPECT_EQ(std::count_if(headers.begin(), headers.end(),
                          [](const std::string& l) {
                            return l.find("Corvant Tray Labels - 12/12/26 - Page ") !=
                                   std::string::npos;
                          }),
            2);
  EXPECT_EQ(f.printer.Pages(), 2);
}

// Sack rows are 90 apart from 126 to 666, giving seven rows of two, so the 15th sack label opens
// page 2 at y 66.
TEST(PrintLabelsTest, SackRowsEveryNinetyPoints) {
  LabelFixture f;
  f.sort.mailCode = MailCode::kRnaf;
  for (int i = 0; i < 15; ++i) f.Add("CENTRAL MA 015**013-015,017", 40);
  PrintLabels(f.job, f.Sources());
  std::vector<std::string> expected;
  for (int y = 126; y <= 666; y += 90) {
    expected.push_back("54," + std::to_string(y));
    expected.push_back("306," + std::to_string(y));
  }
  expected.push_back("page");
  expected.push_back("54,66");
  EXPECT_EQ(Frames(f), expected);
  EXPECT_EQ(f.Log().front(), "Title Corvant Sack Labels");
  EXPECT_FALSE(f.Lines("TextOut 54,72 Sack labels must be on white or manila paper of at least "
                       "70 pound weight.")
                   .empty());
}

TEST(PrintLabelsTest, PageRangeAndCancel) {
  struct Case {
    const char* name;
    PrintChoice choice;
    std::string cancelOn;
    std::vector<std::string> frames;
  };
  // With 11 tray labels, page 1 holds 8 and page 2 the remaining 3. Cancelling on page 1 keeps its
  // 8 frames and stops before page 2, and every case still yields exactly one document.
  const Case cases[] = {
      // Page 2 alone: page 1 is laid out on the sheet but nothing of it is drawn.
      {"page 2 only", {2, 2, 1}, "", {"54,66", "306,66", "54,228"}},
      {"page 1 only",
       {1, 1, 1},
       "",
       {"54,126", "306,126", "54,288", "306,288", "54,450", "306,450", "54,612", "306,612"}},
      {"cancel on page 1",
       {1, 9999, 2},
       "1",
       {"54,126", "306,126", "54,288", "306,288", "54,450", "306,450", "54,612", "306,612"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LabelFixture f;
    f.sort.mailCode = MailCode::kRnal;
    for (int i = 0; i < 11; ++i) f.Add("ALBANY NY 122", 376);
    f.ui.printAnswers.push_back(c.choice);
    f.ui.cancelPrintingOnPage = c.cancelOn;
    PrintLabels(f.job, f.Sources());
    EXPECT_EQ(Frames(f), c.frames);
    EXPECT_EQ(f.printer.Documents(), 1);
  }
}

}  // namespace
}  // namespace corvant

namespace corvant {
namespace {

TEST(PrintLabelsTest, AFailureMidJobDropsTheDocumentAndClosesThePrintingWindow) {
  LabelFixture f;
  f.sort.mailCode = MailCode::kRnal;
  f.Add("ALBANY NY 122", 376);
  f.settings.fonts[2] = "eleven";
  f.ui.printAnswers.push_back(PrintChoice{1, 9999, 2});
  EXPECT_THROW(PrintLabels(f.job, f.Sources()), ConversionError);
  EXPECT_EQ(f.Log().back(), "Abort");
  EXPECT_EQ(f.printer.Documents(), 1);
  EXPECT_FALSE(f.ui.printingVisible);
  EXPECT_FALSE(f.ui.busy);
  EXPECT_EQ(f.dialog, PrintDialogSettings{});
}

}  // namespace
}  // namespace corvant

namespace corvant {
namespace {

// Sizes and thresholds out of their range never reach the drawing code (where a size of
// 2147483647 overflowed): the job stops on a message naming the file and the line.
TEST(PrintLabelsTest, SettingsOutOfRangeStopTheJobNamingTheLine) {
  // fonts picks fonts.dat rather than mailtype.dat, line is the index written in that list and
  // text the value put there; the cases mix RNAL and RNAF mail codes.
  struct Case {
    bool fonts;
    int line;
    const char* text;
    MailCode mailCode;
  } cases[] = {
      {true, 2, "2147483647", MailCode::kRnal},  {true, 3, "0", MailCode::kRnal},
      {true, 4, "-2147483648", MailCode::kRnal}, {true, 5, "145", MailCode::kRnaf},
      {true, 6, "99999999999", MailCode::kRnaf}, {false, 6, "1500000000", MailCode::kRnal},
      {false, 7, "1500000000", MailCode::kRnal},
  };
  // A case that prints without throwing is reported through ADD_FAILURE. A case that throws
  // SettingsError must name the file and line it changed, and the log must end in Abort either
  // way.
  for (const Case& c : cases) {
    LabelFixture f;
    f.sort.mailCode = c.mailCode;
    f.Add("ALBANY NY 122", 376);
    (c.fonts ? f.settings.fonts : f.settings.mailType)[c.line] = c.text;
    try {
      PrintLabels(f.job, f.Sources());
      ADD_FAILURE() << c.text << " was printed";
    } catch (const SettingsError& e) {
      EXPECT_EQ(e.File(), c.fonts ? "fonts.dat" : "mailtype.dat");
      EXPECT_EQ(e.Line(), c.line);
    }
    EXPECT_EQ(f.Log().back(), "Abort") << c.text;
  }
}

}  // namespace
}  // namespace corvant
