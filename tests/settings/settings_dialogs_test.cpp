// The models of the Mail Type, Mailer Location, Preferences and Label Fonts dialogs.
#include "settings/settings_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mailer_entry.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/testing/temp_dir.h"

namespace corvant {
namespace {

// 86 rates, all "0.1", with the three the break-even weight reads set (regular and nonprofit).
TextList Rates(const std::string& p, const std::string& q, const std::string& r) {
  // Element 0 is empty so the rates are 1-based: rates[n] is rate line n.
  TextList rates{""};
  for (int line = 1; line <= kRateCount; ++line) rates.Add("0.1");
  for (int base : {0, kNonprofitRateOffset}) {
    rates[base + 16] = p;
    rates[base + 28] = q;
    rates[base + 32] = r;
  }
  return rates;
}

// Each expected warning carries only an Ok button.
std::vector<ShownMessage> Warnings(std::initializer_list<std::string> texts) {
  std::vector<ShownMessage> out;
  for (const auto& t : texts) out.push_back({MsgKind::Warning, t, MsgButtons::Ok});
  return out;
}

// The stored list is written both into settings and to disk, so a refused OK can be checked
// against both copies.
struct MailTypeFixture {
  TempDir dir;
  ScriptedUi ui;
  Settings settings;
  std::string path = dir.File(kMailTypeFile);
  // Nonautomation, regular, letters, weight not given, tray maximum 500.
  TextList stored{"", "0", "0", "0", "0", "", "376", "500"};

  MailTypeFixture() {
    settings.mailType = stored;
    stored.WriteFile(path);
    settings.rates = Rates("0.296", "0.172", "0.677");
  }
  MailTypeDialogModel Open() {
    MailTypeDialogModel m(ui, settings.mailType, settings.rates, path);
    m.Activate();
    return m;
  }
  TextList OnDisk() const { return TextList::ReadFile(path); }
};

TEST(MailTypeDialogTest, UpgradableForcesLettersAndTheFirstWeightButton) {
  MailTypeFixture f;
  f.stored = {"", "0", "0", "1", "1", "3", "376", "500"};  // flats with a weight
  f.settings.mailType = f.stored;
  MailTypeDialogModel m = f.Open();
  EXPECT_EQ(m.FirstWeightCaption(), "1.92 or less");
  EXPECT_FALSE(m.TrayMaxEnabled());
  EXPECT_TRUE(m.WtMinEnabled());
  // Mail type 1 clears and locks letters/flats and the weight choice, and only then enables the
  // tray maximum box.
  m.MailTypeClick(1);
  EXPECT_EQ(m.LtrFlt(), 0);
  EXPECT_FALSE(m.LtrFltEnabled());
  EXPECT_EQ(m.WtMin(), 0);
  EXPECT_FALSE(m.WtMinEnabled());
  EXPECT_FALSE(m.PcWtEnabled());
  EXPECT_TRUE(m.TrayMaxEnabled());
  EXPECT_EQ(m.FirstWeightCaption(), "2.5 or less");
  m.PcWtEnter();  // a disabled box takes no focus: the choice stands
  EXPECT_EQ(m.WtMin(), 0);
  m.MailTypeClick(2);
  EXPECT_TRUE(m.LtrFltEnabled());
  // The expected captions match (p − q) / r × 16 to four places: (0.296 − 0.172) / 0.677 × 16 =
  // 2.9306, and (0.3 − 0.1) / 1 × 16 = 3.2.
  EXPECT_EQ(m.FirstWeightCaption(), "2.9306 or less");
  m.MailTypeClick(0);
  EXPECT_TRUE(m.PcWtEnabled());
  m.PcWtEnter();
  EXPECT_EQ(m.WtMin(), 1);
}

TEST(MailTypeDialogTest, FirstWeightCaptionFollowsTheRates) {
  // A rate that does not convert, or a per-pound rate of zero or below, leaves the caption as "or
  // less" with no number.
  struct Case {
    std::string p, q, r;
    int regNon;
    std::string caption;
  } cases[] = {
      {"0.296", "0.172", "0.677", 0, "2.9306 or less"},
      {"0.3", "0.1", "1", 0, "3.2 or less"},
      {"$0,296", "0.172", "0.677", 0, "or less"},  // a rate that does not convert
      {"0.296", "0.172", "0", 0, "or less"},       // a per-pound rate of 0
      {"0.296", "0.172", "-0.5", 0, "or less"},
      {"", "", "", 0, "or less"},
  };
  for (const Case& c : cases) {
    MailTypeFixture f;
    f.settings.rates = Rates("0.1", "0.1", "0.1");
    // Damages the three nonprofit lines so the RegNonClick(1) below must give the bare caption,
    // whatever the regular lines hold.
    for (int line : {16, 28, 32}) f.settings.rates[line + kNonprofitRateOffset].assign(1, 'x');
    f.settings.rates[16] = c.p;
    f.settings.rates[28] = c.q;
    f.settings.rates[32] = c.r;
    MailTypeDialogModel m = f.Open();
    EXPECT_EQ(m.FirstWeightCaption(), c.caption) << c.p << " " << c.q << " " << c.r;
    m.RegNonClick(1);  // nonprofit reads lines 59, 71 and 75: damaged here
    EXPECT_EQ(m.FirstWeightCaption(), "or less");
  }
}

TEST(MailTypeDialogTest, TrayMaximumIsCheckedForLettersOnly) {
  struct Case {
    // Tray maximums from 1 through 10000 pass; zero, negative, empty or non-numeric text gets one
    // warning and anything above 10000 another.
    std::string max;
    bool flats;
    std::vector<ShownMessage> warnings;
    std::string line6;  // after OK, or "" when refused
  } cases[] = {
      {"100", false, {}, "76"},
      {"1", false, {}, "2"},
      {"10", false, {}, "9"},
      {"10000", false, {}, "7501"},
      {"0", false, Warnings({kTrayMaximumWarning}), ""},
      {"", false, Warnings({kTrayMaximumWarning}), ""},
      {"12A", false, Warnings({kTrayMaximumWarning}), ""},
      {"-5", false, Warnings({kTrayMaximumWarning}), ""},
      {"10001", false, Warnings({TrayMaximumTooLargeWarning()}), ""},
      {"1500000000", false, Warnings({TrayMaximumTooLargeWarning()}), ""},
      {"0", true, {}, "376"},  // flats keep line 6 and skip the check
  };
  for (const Case& c : cases) {
    MailTypeFixture f;
    MailTypeDialogModel m = f.Open();
    if (c.flats) m.LtrFltClick(1);
    m.SetTrayMax(c.max);
    // A refused OK must leave settings and file both equal to the stored list.
    const bool ok = m.Accept();
    EXPECT_EQ(f.ui.messages, c.warnings) << c.max;
    EXPECT_EQ(ok, c.warnings.empty()) << c.max;
    if (ok) {
      EXPECT_EQ(f.settings.mailType[6], c.line6) << c.max;
      EXPECT_EQ(f.settings.mailType[7], c.max);
      EXPECT_EQ(f.OnDisk(), f.settings.mailType) << c.max;
    } else {
      EXPECT_EQ(f.settings.mailType, f.stored) << c.max;
      EXPECT_EQ(f.OnDisk(), f.stored) << c.max;
    }
  }
}

TEST(MailTypeDialogTest, PieceWeightIsCheckedWhenGiven) {
  // The missing-weight warning quotes the current first-weight caption.
  const std::string missing = PieceWeightWarning("2.9306 or less");
  struct Case {
    std::string weight;
    std::vector<ShownMessage> warnings;
  } cases[] = {
      {"16", {}},
      {"3.5", {}},
      {".5", {}},
      {"16.01", Warnings({kPieceWeightTooHighWarning})},
      {"0", Warnings({missing})},
      {"", Warnings({missing})},
      {"3 oz", Warnings({missing})},
      {"-1", Warnings({missing})},
  };
  for (const Case& c : cases) {
    MailTypeFixture f;
    MailTypeDialogModel m = f.Open();
    // PcWtEnter on the enabled box chooses the weight option (WtMin becomes 1), which is what
    // makes the piece weight checked on OK.
    m.PcWtEnter();
    m.SetPcWt(c.weight);
    EXPECT_EQ(m.Accept(), c.warnings.empty()) << c.weight;
    EXPECT_EQ(f.ui.messages, c.warnings) << c.weight;
  }
}

// A damaged file opens with no button chosen in a group; OK asks for one rather than saving a
// mail type the sort cannot use.
TEST(MailTypeDialogTest, AGroupWithoutChoiceIsRefused) {
  MailTypeFixture f;
  // Mail type 7 matches no button, so the group opens with no choice (-1).
  f.stored[1] = "7";
  f.settings.mailType = f.stored;
  f.stored.WriteFile(f.path);
  MailTypeDialogModel m = f.Open();
  EXPECT_EQ(m.MailType(), -1);
  EXPECT_FALSE(m.Accept());
  EXPECT_EQ(f.ui.messages, Warnings({kChooseEachGroupWarning}));
  EXPECT_EQ(f.OnDisk(), f.stored);
  m.MailTypeClick(0);
  EXPECT_TRUE(m.Accept());
  EXPECT_EQ(f.OnDisk()[1], "0");
}

TEST(MailTypeDialogTest, BadMaximumAndBadWeightGiveBothWarnings) {
  MailTypeFixture f;
  MailTypeDialogModel m = f.Open();
  m.WtMinClick(1);
  m.SetPcWt("17");
  m.SetTrayMax("");
  EXPECT_FALSE(m.Accept());
  // Both warnings are shown, tray maximum first, from a single OK.
  EXPECT_EQ(f.ui.messages, Warnings({kTrayMaximumWarning, kPieceWeightTooHighWarning}));
}

// The list and the file change together: a refused OK, a cancel of the dialog shown again and
// a conversion error leave both as they were.
TEST(MailTypeDialogTest, ListAndFileChangeOnlyTogetherOnAPassingOk) {
  {
    MailTypeFixture f;
    // The first scripted pass returns true with a tray maximum of 0, which is refused, so the
    // dialog is shown a second time and the cancel there ends it.
    f.ui.dialogAnswers.push_back(AnswerAs<MailTypeDialogModel>([](MailTypeDialogModel& m) {
      m.MailTypeClick(2);
      m.SetTrayMax("0");
      return true;
    }));
    f.ui.dialogAnswers.push_back(PressCancel());
    MailTypeDialogModel m(f.ui, f.settings.mailType, f.settings.rates, f.path);
    EXPECT_FALSE(f.ui.RunDialog(m));
    EXPECT_EQ(f.ui.dialogs.size(), 2u);
    EXPECT_EQ(f.settings.mailType, f.stored);
    EXPECT_EQ(f.OnDisk(), f.stored);
  }
  for (const char* weight : {"1.2.3", "1..", "."}) {
    MailTypeFixture f;
    MailTypeDialogModel m = f.Open();
    m.MailTypeClick(2);
    m.LtrFltClick(1);
    m.WtMinClick(1);
    m.SetPcWt(weight);
    // A malformed number throws ConversionError out of Accept; the list and file must still hold
    // the stored values.
    EXPECT_THROW(m.Accept(), ConversionError) << weight;
    EXPECT_EQ(f.settings.mailType, f.stored);
    EXPECT_EQ(f.OnDisk(), f.stored);
  }
  {
    MailTypeFixture f;
    MailTypeDialogModel m = f.Open();
    m.SetTrayMax("99999999999");  // digits, too large to convert
    EXPECT_THROW(m.Accept(), ConversionError);
    EXPECT_EQ(f.settings.mailType, f.stored);
    EXPECT_EQ(f.OnDisk(), f.stored);
  }
  {
    MailTypeFixture f;
    MailTypeDialogModel m = f.Open();
    m.MailTypeClick(2);
    m.RegNonClick(1);
    m.SetTrayMax("200");
    EXPECT_TRUE(m.Accept());
    const TextList expected{"", "2", "1", "0", "0", "", "151", "200"};
    EXPECT_EQ(f.settings.mailType, expected);
    EXPECT_EQ(f.OnDisk(), expected);
  }
}

// Mailer Location.

struct MailerFixture {
  TempDir dir;
  ScriptedUi ui;
  Settings settings;
  PostalTables tables;
  std::string path = dir.File(kMailerFile);
  TextList stored{"", "AUSTIN", "TX", "78701", "2"};

  MailerFixture() {
    // Both charts are 1-based by the first three zip digits, from 1 to 999; all are "0" except
    // those set below.
    TextList scf{""}, bmc{""};
    for (int p = 1; p <= 999; ++p) {
      scf.Add("0");
      bmc.Add("0");
    }
    scf[787] = "-1";  // Austin: an SCF and a BMC
    bmc[787] = "2";
    scf[788] = "2";  // an SCF without BMC or ASF
    tables.Table(PostalTable::ScfChart) = scf;
    tables.Table(PostalTable::BmcChart) = bmc;
    tables.Table(PostalTable::ScfList) = TextList{"", "AUSTIN TX 787", "SAN ANTONIO TX 780"};
    tables.Table(PostalTable::DbmcList) = TextList{"", "BMC DALLAS TX", "ASF SAN ANTONIO TX 782"};
    settings.mailer = stored;
    stored.WriteFile(path);
  }
  MailerDialogModel Open() {
    MailerDialogModel m(
        ui, settings.mailer,
        [this](const std::string& zip) { return MailerEntryCaptions(tables, zip); }, path);
    m.Activate();
    return m;
  }
};

TEST(MailerDialogTest, CaptionsFollowTheZipAsItIsTyped) {
  struct Case {
    std::string zip;
    std::string scf, bmc;
  } cases[] = {
      {"78701", "AUSTIN TX  SCF", "SAN ANTONIO TX  ASF"},
      {"78899", "SAN ANTONIO TX  SCF", "No dbmc discount for 78899."},
      {"12345", "12345 does not exist.", ""},
      {"7870A", "7870A does not exist.", ""},
      {"+7870", "+7870 does not exist.", ""},
      {"00001", "00001 does not exist.", ""},  // prefix 0 is no area
      {"7870", "", ""},                        // a zip being typed empties both
      {"", "", ""},
  };
  for (const Case& c : cases) {
    MailerFixture f;
    MailerDialogModel m = f.Open();
    m.SetZip(c.zip);
    // The first caption never depends on the zip.
    EXPECT_EQ(m.SendCaption(0), "a local carrier station");
    EXPECT_EQ(m.SendCaption(1), c.scf) << c.zip;
    EXPECT_EQ(m.SendCaption(2), c.bmc) << c.zip;
    // Typing a zip never changes the chosen send button (2 in the stored file).
    EXPECT_EQ(m.Send(), 2) << c.zip;  // the choice stays
  }
}

TEST(MailerDialogTest, BmcCaptionSaysBmcForABmc) {
  MailerFixture f;
  // With BMC chart entry 1 the caption comes from the BMC line of the DBMC list, reversed to
  // "DALLAS TX BMC".
  f.tables.Table(PostalTable::BmcChart)[787] = "1";
  MailerDialogModel m = f.Open();
  EXPECT_EQ(m.SendCaption(2), "DALLAS TX BMC");
}

TEST(MailerDialogTest, ADamagedStoredZipOrTableOpensTheDialog) {
  MailerFixture f;
  f.settings.mailer[3] = "7A701";
  f.tables.Table(PostalTable::BmcChart)[788] = "x";
  MailerDialogModel m = f.Open();
  // A malformed stored zip or chart entry only changes captions; opening shows no message.
  EXPECT_EQ(m.SendCaption(1), "7A701 does not exist.");
  m.SetZip("78801");
  EXPECT_EQ(m.SendCaption(2), "No dbmc discount for 78801.");
  EXPECT_TRUE(f.ui.messages.empty());
}

TEST(MailerDialogTest, OkSavesTheBoxesAndWarnsOfAZipTheSortRefuses) {
  {
    MailerFixture f;
    MailerDialogModel m = f.Open();
    // Lower-case city and state are saved upper-cased.
    m.SetCity("san antonio");
    m.SetState("tx");
    m.SetZip("78899");
    m.MlrSendClick(-1);
    EXPECT_TRUE(m.Accept());
    EXPECT_TRUE(f.ui.messages.empty());
    const TextList expected{"", "SAN ANTONIO", "TX", "78899", "-1"};
    EXPECT_EQ(f.settings.mailer, expected);
    EXPECT_EQ(TextList::ReadFile(f.path), expected);
  }
  for (const char* zip : {"12345", "7870A", "7870"}) {
    MailerFixture f;
    // The zip warning is answered Cancel, then Ok: the first Accept returns to the dialog with
    // nothing saved, the second keeps the zip.
    f.ui.messageAnswers = {MsgResult::Cancel, MsgResult::Ok};
    MailerDialogModel m = f.Open();
    m.SetZip(zip);
    EXPECT_FALSE(m.Accept()) << zip;  // back to the dialog
    EXPECT_EQ(f.settings.mailer, f.stored);
    EXPECT_EQ(TextList::ReadFile(f.path), f.stored);
    EXPECT_TRUE(m.Accept()) << zip;  // kept
    // Each Accept shows the same warning with Ok and Cancel buttons.
    const std::vector<ShownMessage> warning(
        2, ShownMessage{MsgKind::Warning, MailerZipWarning(zip), MsgButtons::OkCancel});
    EXPECT_EQ(f.ui.messages, warning);
    EXPECT_EQ(f.settings.mailer[3], zip);
    EXPECT_EQ(TextList::ReadFile(f.path)[3], zip);
  }
}

// Preferences.

TEST(PrefsDialogTest, OkWritesTheBoxesAsTAndF) {
  TempDir dir;
  Settings settings;
  settings.prefs = TextList{"", "t", "T", "true", "f", "t", "1"};
  PrefsDialogModel m(settings.prefs, dir.File(kPrefsFile));
  EXPECT_TRUE(m.Checked(0));
  // Only the exact text "t" reads as checked; "T" and "true" are written back as "f".
  EXPECT_FALSE(m.Checked(1));  // "T" is not checked
  EXPECT_FALSE(m.Checked(2));
  EXPECT_EQ(m.OutFormat(), 1);
  ASSERT_TRUE(m.Accept());
  const TextList expected{"", "t", "f", "f", "f", "t", "1"};
  EXPECT_EQ(settings.prefs, expected);
  EXPECT_EQ(TextList::ReadFile(dir.File(kPrefsFile)), expected);

  PrefsDialogModel again(settings.prefs, dir.File(kPrefsFile));
  again.SetChecked(4, false);
  again.OutFormatClick(0);
  ASSERT_TRUE(again.Accept());
  EXPECT_EQ(settings.prefs, (TextList{"", "t", "f", "f", "f", "f", "0"}));
}

TEST(PrefsDialogTest, AFileCutShortIsWrittenWhole) {
  TempDir dir;
  Settings settings;
  settings.prefs = TextList{"", "t", "t"};
  PrefsDialogModel m(settings.prefs, dir.File(kPrefsFile));
  EXPECT_EQ(m.OutFormat(), -1);
  ASSERT_TRUE(m.Accept());
  // A short list is filled out on OK: unchecked boxes as "f" and no output format as "-1".
  EXPECT_EQ(TextList::ReadFile(dir.File(kPrefsFile)),
            (TextList{"", "t", "t", "f", "f", "f", "-1"}));
}

// Label Fonts.

struct FontsFixture {
  TempDir dir;
  ScriptedUi ui;
  Settings settings;
  std::string path = dir.File(kFontsFile);
  TextList stored{"", "Arial", "11", "11", "8", "10", "10"};
  FontsFixture() {
    settings.fonts = stored;
    stored.WriteFile(path);
  }
  LabelFontsDialogModel Open(std::vector<std::string> printerFonts) {
    return LabelFontsDialogModel(ui, settings.fonts, std::move(printerFonts), path);
  }
};

TEST(LabelFontsDialogTest, OffersThePrinterFontsSortedWithTheStoredOneChosen) {
  FontsFixture f;
  LabelFontsDialogModel m = f.Open({"Times", "courier", "Arial", "Zapf Dingbats"});
  // The sort ignores case, so "courier" falls between "Arial" and "Times".
  EXPECT_EQ(m.FontNames(), (std::vector<std::string>{"Arial", "courier", "Times", "Zapf Dingbats"}));
  EXPECT_EQ(m.SelectedName(), "Arial");
  EXPECT_EQ(m.Size(2), "8");
}

// A printer without the stored typeface (a PDF printer, say) keeps it on offer and chosen, so a
// change of size alone never changes the typeface; no fonts at all never write an empty name.
TEST(LabelFontsDialogTest, TheStoredTypefaceSurvivesAPrinterThatLacksIt) {
  {
    FontsFixture f;
    LabelFontsDialogModel m = f.Open({"Symbol", "Times"});
    EXPECT_EQ(m.FontNames(), (std::vector<std::string>{"Arial", "Symbol", "Times"}));
    m.SetSize(0, "12");
    ASSERT_TRUE(m.Accept());
    EXPECT_EQ(f.settings.fonts, (TextList{"", "Arial", "12", "11", "8", "10", "10"}));
  }
  {
    FontsFixture f;
    LabelFontsDialogModel m = f.Open({});
    EXPECT_EQ(m.SelectedName(), "Arial");
    ASSERT_TRUE(m.Accept());
    EXPECT_EQ(TextList::ReadFile(f.path)[1], "Arial");
  }
  {
    FontsFixture f;
    f.settings.fonts[1] = "";
    LabelFontsDialogModel m = f.Open({});
    // With no stored name and no printer fonts nothing is chosen; OK shows one message and leaves
    // the file as it was.
    EXPECT_EQ(m.Selected(), -1);
    EXPECT_FALSE(m.Accept());
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(TextList::ReadFile(f.path), f.stored);
  }
}

// Sizes from 1 through 144 pass; values above 144, including ones too long for an int, get the
// too-large warning.
TEST(LabelFontsDialogTest, SizesMustBePositiveNumbersInRange) {
  struct Case {
    std::string size;
    std::string warning;  // "" passes
  } cases[] = {
      {"10", ""},
      {"14", ""},
      {"144", ""},
      {"0", kFontSizeWarning},
      {"", kFontSizeWarning},
      {"12pt", kFontSizeWarning},
      {"-3", kFontSizeWarning},
      {"145", FontSizeTooLargeWarning()},
      {"2147483647", FontSizeTooLargeWarning()},
      {"99999999999999", FontSizeTooLargeWarning()},
  };
  for (const Case& c : cases) {
    FontsFixture f;
    LabelFontsDialogModel m = f.Open({"Arial"});
    m.SetSize(3, c.size);
    EXPECT_EQ(m.Accept(), c.warning.empty()) << c.size;
    if (c.warning.empty()) {
      EXPECT_TRUE(f.ui.messages.empty());
      EXPECT_EQ(TextList::ReadFile(f.path)[5], c.size);
    } else {
      EXPECT_EQ(f.ui.messages, Warnings({c.warning})) << c.size;
      EXPECT_EQ(f.settings.fonts, f.stored);
      EXPECT_EQ(TextList::ReadFile(f.path), f.stored);
    }
  }
}

}  // namespace
}  // namespace corvant
