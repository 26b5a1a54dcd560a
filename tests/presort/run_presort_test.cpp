/*
 * Drives the whole presort through RunPresort and its helpers. ChooseMailCode turns the mail type
 * and size into a mail code and content line. SortSettingsReady refuses a sort, with one error
 * message, when the tray maximum or the mailer zip is unusable. A fixed cascade mailing is checked
 * table by table for every mail code, alongside edge runs: all pieces rejected, everything in
 * five-digit trays, and a failing sort. Seeded random mailings must satisfy the invariants in
 * ExpectSoundSort.
 */
#include "presort/run_presort.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/text_list.h"
#include "presort/presort_error.h"
#include "presort/sort_result.h"
#include "sort_layout.h"

namespace corvant {
namespace {

// "02" gives RAL, so the type is read as a number, while the size must be exactly "0" to count as
// letters.
TEST(ChooseMailCodeTest, TypeAndSize) {
  struct Case {
    const char* type;
    const char* size;
    const char* code;
    const char* content;
  };
  const Case cases[] = {
      {"0", "0", "RNAL", "STD LTRS NON-OCR"}, {"0", "1", "RNAF", "STD FLTS"},
      {"0", "2", "RNAF", "STD FLTS"},         {"0", "00", "RNAF", "STD FLTS"},  // compared as text
      {"1", "0", "RUL", "STD LTRS UPGR"},     {"1", "1", "RUL", "STD LTRS UPGR"},
      {"2", "0", "RAL", "STD LTRS BC"},       {"2", "1", "RAF", "STD FLTS BC"},
      {"02", "0", "RAL", "STD LTRS BC"},
  };
  for (const Case& c : cases) {
    Settings settings = FixtureSettings("RNAL");
    settings.mailType[mailtype::kMailType] = c.type;
    settings.mailType[mailtype::kLtrFlt] = c.size;
    SortTables sort;
    ChooseMailCode(settings, sort);
    EXPECT_EQ(MailCodeText(sort.mailCode), c.code) << c.type << " " << c.size;
    EXPECT_EQ(sort.contentLine, c.content);
  }
}

TEST(ChooseMailCodeTest, UnknownMailTypeEndsTheSort) {
  for (const char* type : {"3", "-1"}) {
    Settings settings = FixtureSettings("RNAL");
    settings.mailType[mailtype::kMailType] = type;
    SortTables sort;
    try {
      ChooseMailCode(settings, sort);
      ADD_FAILURE() << type;
    } catch (const PresortError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Line 1 of mailtype.dat holds the mail type \"") + type +
                    "\"; Corvant can sort only mail types 0, 1 and 2.");
    }
  }
  Settings settings = FixtureSettings("RNAL");
  settings.mailType[mailtype::kMailType] = "x";
  SortTables sort;
  // A non-numeric type fails while being converted, before the mail type check runs.
  EXPECT_THROW(ChooseMailCode(settings, sort), ConversionError);
}

// Only RNAL and RUL need a positive tray maximum, and it is checked before the zip. The zip must
// be exactly five digits, with a prefix that has a 3-digit area, so "00012" and "99901" are
// refused.
TEST(SortSettingsReadyTest, TrayMaximumAndMailerZip) {
  struct Case {
    const char* mailCode;
    const char* trayMax;
    const char* mailerZip;
    const char* message;  // nullptr: the sort may go on
  };
  const char* const tray = "\"Maximum Pieces in a Full Tray\" must be filled in.";
  const char* const zip =
      "Corvant needs the zip code of the mailer's home post office (Settings, Mailer Location) "
      "before it can sort.";
  const Case cases[] = {
      {"RNAL", "200", "01201", nullptr},
      {"RNAL", "1", "01201", nullptr},
      {"RNAL", "0", "01201", tray},
      {"RUL", "0", "01201", tray},
      {"RUL", "-5", "01201", tray},
      {"RAL", "0", "01201", nullptr},  // automation letters are never split
      {"RNAF", "0", "01201", nullptr},
      {"RAF", "0", "01201", nullptr},
      {"RNAL", "0", "", tray},  // the tray comes first
      {"RNAL", "200", "", zip},
      {"RAL", "200", "1201", zip},
      {"RAL", "200", "012010", zip},
      {"RAL", "200", "0120A", zip},
      {"RAL", "200", " 1201", zip},
      {"RAL", "200", "00012", zip},  // no prefix
      {"RAL", "200", "99901", zip},  // a prefix of no 3-digit area
      {"RAL", "200", "01701", nullptr},
      {"RAL", "200", "90001", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mailCode) + " " + c.trayMax + " '" + c.mailerZip + "'");
    PresortFixture f(c.mailCode);
    f.settings.mailType[mailtype::kTrayMax] = c.trayMax;
    SetMailer(f.settings, c.mailerZip, "0");
    // The return value and the recorded messages must agree: no message on success, or exactly one
    // Cancel error.
    EXPECT_EQ(SortSettingsReady(f.tables, f.settings, f.ui), c.message == nullptr);
    if (c.message == nullptr) {
      EXPECT_TRUE(f.ui.messages.empty());
    } else {
      ASSERT_EQ(f.ui.messages.size(), 1u);
      EXPECT_EQ(f.ui.messages[0], (ShownMessage{MsgKind::Error, c.message, MsgButtons::Cancel}));
    }
  }
}

// One mailing through the cascade of every mail code: a big zip, a small 3-digit area in the
// mailer's SCF, a scheme that is too small, one zip in another ADC, a few pieces of a prefix
// without ADC or AADC, and two rejected pieces.
struct CascadeCase {
  const char* mailCode;
  Lines rows, containers, outputs;
};

class CascadeTest : public ::testing::TestWithParam<CascadeCase> {};

// 160 + 30 + 20 + 40 + 45 + 12 + 6 = 313 valid pieces, plus two rejected ones with negative codes.
void AddCascadeMailing(PresortFixture& f) {
  f.AddPieces(1201, 160, "PITTSFIELD MA");
  f.AddPieces(-200012, 1);
  f.AddPieces(1301, 30, "SPRINGFIELD MA");
  f.AddPieces(1302, 20);
  f.AddPieces(1501, 40);
  f.AddPieces(1601, 45);
  f.AddPieces(90001, 12);
  f.AddPieces(1701, 6);
  f.AddPieces(-601799, 1);
}

TEST_P(CascadeTest, TablesLineByLine) {
  const CascadeCase& c = GetParam();
  PresortFixture f(c.mailCode, 200);
  AddCascadeMailing(f);
  const std::string dir = ScratchDir(std::string("cascade_") + c.mailCode);
  PresortContext ctx = f.Context();
  RunPresort(ctx, dir);
  EXPECT_EQ(RowLines(f.sort), c.rows);
  EXPECT_EQ(ContainerLines(f.sort), c.containers);
  EXPECT_EQ(OutputLines(f.sort), c.outputs);
  // Every valid piece must end in a receptacle whatever the mail code.
  EXPECT_EQ(f.sort.placedPieces, 313);
  EXPECT_TRUE(FileExists(JoinPath(dir, "CVPrint")));
}

// For the non-automation codes each zip of 10 or more pieces keeps a 5D container. 1701 has only 6
// pieces, so its container is made last and numbered after the one for 90001. The scheme 015 and
// 016 holds 85 pieces, below 150 and outside the mailer's SCF. Its containers, 90001 and 1701 fill
// the mixed receptacle: 40 + 45 + 12 + 6 = 103.
const Lines kNonautoRows = {"1201 160 1", "1301 30 2", "1302 20 3", "1501 40 4",
                            "1601 45 5",  "1701 6 7",  "90001 12 6"};
const Lines kNonautoContainers = {"5D 01201|160|1", "5D 01301|30|2", "5D 01302|20|2",
                                  "5D 01501|40|3",  "5D 01601|45|3", "5D 90001|12|3",
                                  "5D 01701|6|3"};
// Automation letters merge 1301 and 1302 into one 3D container of 50 and pool by AADC: 015 and 016
// make AA 1 with 85 pieces, 90001 makes AA 2 with 12. 1701 gets its own 5D container because 017
// has no AADC.
const Lines kAutoRows = {"1201 160 1", "1301 30 2", "1302 20 2", "1501 40 3",
                         "1601 45 3",  "1701 6 5",  "90001 12 4"};
const Lines kAutoContainers = {"5D 01201|160|1", "3D 013|50|2", "AA 1|85|3", "AA 2|12|3",
                               "5D 01701|6|3"};

INSTANTIATE_TEST_SUITE_P(
    MailCodes, CascadeTest,
    ::testing::Values(
        CascadeCase{"RNAL",
                    kNonautoRows,
                    kNonautoContainers,
                    {"160|PITTSFIELD MA 01201|None|3/5-Digit", "50|SPRINGFIELD MA 013|None|Basic",
                     "103|%MXD SPRINGFIELD MA 011*NON-OCR*WKG|None|Basic"}},
        CascadeCase{"RNAF",
                    kNonautoRows,
                    kNonautoContainers,
                    {"160|PITTSFIELD MA 01201|None|3/5-Digit", "50|SPRINGFIELD MA 013|None|Basic",
                     "103|%MXD SPRINGFIELD MA 011*NON-OCR*WKG|None|Basic"}},
        CascadeCase{"RAF",
                    kNonautoRows,
                    kNonautoContainers,
                    {"160|PITTSFIELD MA 01201|None|3/5-Digit", "50|SPRINGFIELD MA 013|None|Basic",
                     "103|%MXD SPRINGFIELD MA 011*WKG|None|3/5-Digit"}},
        CascadeCase{"RUL",
                    kAutoRows,
                    kAutoContainers,
                    {"160|PITTSFIELD MA 01201|None|3/5-Digit", "50|SPRINGFIELD MA 013|None|Basic",
                     "103|%MXD SPRINGFIELD MA 011*WKG|None|Basic"}},
        CascadeCase{"RAL",
                    kAutoRows,
                    kAutoContainers,
                    {"160|PITTSFIELD MA 01201|None|5-Digit", "50|SPRINGFIELD MA 013|None|Basic",
                     "103|%MXD SPRINGFIELD MA 011*WKG|None|Basic"}}),
    [](const ::testing::TestParamInfo<CascadeCase>& info) {
      // Each instance is named by its mail code.
      return std::string(info.param.mailCode);
    });

// With every piece rejected, only the placeholders remain, yet the CVPrint file is still written.
TEST(RunPresortTest, AllRejectedMailingStillSavesTheResult) {
  PresortFixture f("RNAL");
  f.AddPieces(-200000, 3);
  const std::string dir = ScratchDir("all_rejected");
  PresortContext ctx = f.Context();
  RunPresort(ctx, dir);
  EXPECT_EQ(f.sort.zipRowCount, 0);
  EXPECT_EQ(f.sort.nextContainer, 1);
  EXPECT_EQ(f.sort.nextOutput, 1);
  EXPECT_EQ(f.sort.placedPieces, 0);
  EXPECT_EQ(MailCodeText(f.sort.mailCode), "RNAL");
  const TextList saved = TextList::ReadFile(JoinPath(dir, "CVPrint"));
  EXPECT_EQ(saved.Lines(),
            (Lines{"1", "3", "3", "RNAL", "STD LTRS NON-OCR", "0", "1", "1", "3", "3", "1", "1",
                   "-200000", "1", "2", "-200000", "1", "3", "-200000"}));
}

// 170 pieces of one zip pass both the 150 minimum and a tray maximum of 200, so one receptacle
// takes them all.
TEST(RunPresortTest, EverythingInFiveDigitTraysStopsAfterTheFiveDigitPass) {
  for (const char* code : {"RNAL", "RUL", "RAL"}) {
    SCOPED_TRACE(code);
    PresortFixture f(code, 200);
    f.AddPieces(1201, 170, "PITTSFIELD MA");
    PresortContext ctx = f.Context();
    RunPresort(ctx, ScratchDir("five_digit_only"));
    EXPECT_EQ(f.sort.outputs.size(), 2u);
    EXPECT_EQ(f.sort.placedPieces, 170);
    EXPECT_EQ(f.ui.progress.sticker, "D");  // no later pass showed its letter
  }
}

// A sort that ends with an error leaves the saved result of the last sort as it was.
TEST(RunPresortTest, FailedSortWritesNothing) {
  // The old file content is written first, so the check proves the failing sort left it untouched.
  PresortFixture f("RNAL", 200);
  SetMailer(f.settings, "01701", "0");  // no ADC: the mixed tray would name no facility
  AddCascadeMailing(f);
  const std::string dir = ScratchDir("failed");
  WriteFileAtomic(JoinPath(dir, "CVPrint"), "old\r\n");
  PresortContext ctx = f.Context();
  EXPECT_THROW(RunPresort(ctx, dir), PresortError);
  EXPECT_EQ(ReadWholeFile(JoinPath(dir, "CVPrint")), "old\r\n");
}

// Checks the invariants of a finished sort: every valid piece in exactly one row, row and
// container counts add up, and every valid piece is in a receptacle.
void ExpectSoundSort(const PresortFixture& f, int trayMax) {
  const SortTables& s = f.sort;
  std::map<int, int> piecesOfZip, rowsOfZip;
  int valid = 0;
  // Flagged codes are positive and count as valid under their zip, reduced modulo kZipLimit just
  // as the passes do.
  for (int i = 1; i <= f.pieces.piecesRead; ++i) {
    if (f.pieces.zips[i] > 0) {
      ++valid;
      ++piecesOfZip[f.pieces.zips[i] % kZipLimit];
    }
  }
  // Each counter must equal its vector's size, because entry 0 of every table is a placeholder.
  ASSERT_EQ(s.zipRowCount + 1, static_cast<int>(s.zipRows.size()));
  ASSERT_EQ(s.nextContainer, static_cast<int>(s.containers.size()));
  ASSERT_EQ(s.nextOutput, static_cast<int>(s.outputs.size()));
  std::vector<int> containerSums(s.containers.size(), 0), outputSums(s.outputs.size(), 0);
  for (int r = 1; r <= s.zipRowCount; ++r) {
    const ZipRow& row = s.zipRows[r];
    ASSERT_GE(row.count, 1) << "row " << r;
    ASSERT_GE(row.container, 1) << "row " << r;
    ASSERT_LT(row.container, s.nextContainer) << "row " << r;
    rowsOfZip[row.zip] += row.count;
    containerSums[row.container] += row.count;
  }
  EXPECT_EQ(rowsOfZip, piecesOfZip);
  for (int c = 1; c < s.nextContainer; ++c) {
    const Container& k = s.containers[c];
    ASSERT_EQ(k.count, containerSums[c]) << "container " << c;
    ASSERT_GE(k.count, 1) << "container " << c;
    ASSERT_GE(k.output, 1) << "container " << c;
    ASSERT_LT(k.output, s.nextOutput) << "container " << c;
    outputSums[k.output] += k.count;
  }
  int placed = 0;
  for (int o = 1; o < s.nextOutput; ++o) {
    const Receptacle& out = s.outputs[o];
    ASSERT_EQ(out.count, outputSums[o]) << "receptacle " << o;
    EXPECT_FALSE(out.destination.empty());
    EXPECT_TRUE(out.entry == "None" || out.entry == "DBMC" || out.entry == "DSCF");
    EXPECT_FALSE(out.rate.empty());
    // Area trays of letters that split never pass the user's maximum.
    if ((s.mailCode == MailCode::kRnal || s.mailCode == MailCode::kRul) &&
        out.destination[0] == '$') {
      EXPECT_LE(out.count, trayMax) << out.destination;
    }
    placed += out.count;
  }
  EXPECT_EQ(s.placedPieces, valid);
  EXPECT_EQ(placed, valid);
}

// The fixed seed makes every run generate the same mailings. Each piece picks one of the eight
// fixture prefixes and one of zipsPerPrefix zips in it.
TEST(RunPresortTest, GeneratedMailingsKeepEveryPiece) {
  const int prefixes[] = {5, 12, 13, 14, 15, 16, 17, 900};
  struct Case {
    int pieces;
    int trayMax;
    int zipsPerPrefix;
  };
  const Case cases[] = {{300, 20, 4},   {2000, 200, 30},  {2000, 40, 60},
                        {6000, 500, 8}, {16000, 200, 90}, {16000, 500, 2}};
  std::mt19937 random(11);
  for (const char* code : {"RNAL", "RNAF", "RAF", "RUL", "RAL"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(code) + " " + IntToStr(c.pieces) + " max " + IntToStr(c.trayMax));
      PresortFixture f(code, c.trayMax);
      SetMailer(f.settings, "01201", IntToStr(random() % 3));
      for (int i = 0; i < c.pieces; ++i) {
        const int prefix = prefixes[random() % 8];
        const int zip = prefix * 100 + static_cast<int>(random() % c.zipsPerPrefix);
        const int kind = static_cast<int>(random() % 50);
        // About one piece in fifty is rejected (a negative code) and about one in fifty is flagged
        // (300000 plus the zip). Everything else is a plain zip.
        f.AddPieces(kind == 0 ? -(200000 + zip) : kind == 1 ? 300000 + zip : zip, 1, "CITY ST");
      }
      PresortContext ctx = f.Context();
      RunPresort(ctx, ScratchDir("generated"));
      ExpectSoundSort(f, c.trayMax);
      // ASSERT failures inside ExpectSoundSort return only from the helper, so the test checks for
      // them and stops before the later mailings flood the log.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace corvant
