/*
 * Builds the small postal network and the settings that the presort tests run on, plus the fixture
 * that holds one test's pieces and sort tables. FixtureNetwork first fills every chart with "0"
 * for prefixes 1 to 999, then writes eight prefixes' list numbers into them. FixtureSettings
 * starts from fixed defaults and then applies the mail code and tray maximum. A test adds pieces,
 * calls StartSort, runs a pass on the fixture's Context() and compares the tables as text through
 * RowLines, ContainerLines, OutputLines and ExpectSortTables.
 */
#include "fixture_network.h"

#include <gtest/gtest.h>

#include "common/convert.h"

namespace corvant {

namespace {

// Index 0 holds a blank so prefix p sits at index p; any prefix not set later reads 0.
TextList EmptyChart() {
  TextList chart;
  chart.Add("");
  for (int p = 1; p <= 999; ++p) chart.Add("0");
  return chart;
}

// Stores the value as text, the form in which the charts are read.
void Put(PostalTables& t, PostalTable chart, int prefix, int value) {
  t.Table(chart)[prefix] = IntToStr(value);
}

// One prefix's row across the charts; each number refers to an entry of the matching list, with 0
// where the prefix has none.
struct AreaRow {
  int prefix, area, scf, scheme, adc, aadc, bmc, nonBmc, state;
};

}  // namespace

PostalTables FixtureNetwork() {
  PostalTables t;
  for (PostalTable chart :
       {PostalTable::ThreeDigitChart, PostalTable::ScfChart, PostalTable::SchemeChart,
        PostalTable::AdcChart, PostalTable::AadcChart, PostalTable::StateChart,
        PostalTable::BmcChart, PostalTable::NonBmcChart}) {
    t.Table(chart) = EmptyChart();
  }
  // Lists also start with a blank, so their entries are numbered from 1, which are the numbers the
  // charts hold.
  t.Table(PostalTable::ThreeDigitList) = {"",
                                          "PITTSFIELD MA",
                                          "HOLTSVILLE NY",
                                          "SPRINGFIELD MA",
                                          "AMHERST MA",
                                          "WORCESTER MA",
                                          "FRAMINGHAM MA",
                                          "BOSTON MA",
                                          "LOS ANGELES CA"};
  t.Table(PostalTable::ScfList) = {"",
                                   "SCF SPRINGFIELD MA 012",
                                   "SCF AMHERST MA 014",
                                   "SCF WORCESTER MA 015",
                                   "SCF HOLTSVILLE NY 005",
                                   "SCF LOS ANGELES CA 900"};
  // The only scheme, used by prefixes 015 and 016.
  t.Table(PostalTable::SchemeList) = {"", "WORCESTER MA 015**015-016"};
  t.Table(PostalTable::AdcList) = {"", "ADC SPRINGFIELD MA 011*NON-OCR", "ADC LOS ANGELES CA 900",
                                   "ADC LONG ISLAND NY 005**L005"};
  t.Table(PostalTable::AadcList) = {"", "AADC SPRINGFIELD MA 011", "AADC LOS ANGELES CA 900",
                                    "AADC LONG ISLAND NY 005"};
  t.Table(PostalTable::StateList) = {"", "MA", "NY", "CA"};
  t.Table(PostalTable::StateExceptions) = {""};
  t.Table(PostalTable::DbmcList) = {"", "BMC SPRINGFIELD", "BMC JERSEY CITY", "BMC LOS ANGELES"};
  t.Table(PostalTable::BmcEntryList) = {"", "BMC SPRINGFIELD MA 01152", "BMC JERSEY CITY NJ 07097",
                                        "BMC LOS ANGELES CA 90901"};
  t.Table(PostalTable::NonBmcChart) = EmptyChart();
  t.Table(PostalTable::NonBmcEntryList) = {"", "SPRINGFIELD MA 011", "LONG ISLAND NY 005",
                                           "LOS ANGELES CA 900"};

  // Worked example: prefix 015 maps to area 5 (WORCESTER MA), SCF 3 (SCF WORCESTER MA 015), scheme
  // 1, ADC and AADC 1, BMC 1 and state 1 (MA). Prefix 017 has no ADC or AADC, and prefixes 005 and
  // 014 carry negative SCF or area numbers, which are stored as written.
  const AreaRow areas[] = {
      // prefix, area, scf, scheme, adc, aadc, bmc, nonBmc, state
      {5, 2, -4, 0, 3, 3, 2, 2, 2},   {12, 1, 1, 0, 1, 1, 1, 1, 1},  {13, 3, 1, 0, 1, 1, 1, 1, 1},
      {14, -4, -2, 0, 1, 1, 1, 1, 1}, {15, 5, 3, 1, 1, 1, 1, 1, 1},  {16, 6, 3, 1, 1, 1, 1, 1, 1},
      {17, 7, 3, 0, 0, 0, 1, 1, 1},   {900, 8, 5, 0, 2, 2, 3, 3, 3},
  };
  for (const AreaRow& a : areas) {
    Put(t, PostalTable::ThreeDigitChart, a.prefix, a.area);
    Put(t, PostalTable::ScfChart, a.prefix, a.scf);
    Put(t, PostalTable::SchemeChart, a.prefix, a.scheme);
    Put(t, PostalTable::AdcChart, a.prefix, a.adc);
    Put(t, PostalTable::AadcChart, a.prefix, a.aadc);
    Put(t, PostalTable::BmcChart, a.prefix, a.bmc);
    Put(t, PostalTable::NonBmcChart, a.prefix, a.nonBmc);
    Put(t, PostalTable::StateChart, a.prefix, a.state);
  }
  return t;
}

void SetMailCode(Settings& settings, const std::string& mailCode) {
  // Any code other than the four named keeps type 0 and size 0, the same as RNAL.
  std::string type = "0", size = "0";
  if (mailCode == "RNAF") size = "1";
  if (mailCode == "RUL") type = "1";
  if (mailCode == "RAL") type = "2";
  if (mailCode == "RAF") type = "2", size = "1";
  settings.mailType[mailtype::kMailType] = type;
  settings.mailType[mailtype::kLtrFlt] = size;
}

void SetTrayMaximum(Settings& settings, int trayMax) {
  settings.mailType[mailtype::kTrayMax] = IntToStr(trayMax);
  // Worked example: a maximum of 200 gives Round(150) + 1 = 151, and a maximum of 160 gives 121.
  settings.mailType[mailtype::kFullTrayThreshold] = IntToStr(Round(0.75 * trayMax) + 1);
}

void SetPieceWeight(Settings& settings, const std::string& ounces) {
  // An empty weight leaves the minimum off and the piece weight at 0; any other text turns the
  // minimum on and is stored as given.
  settings.mailType[mailtype::kWtMin] = std::string(ounces.empty() ? "0" : "1");
  settings.mailType[mailtype::kPcWt] = ounces.empty() ? "0" : ounces;
}

void SetMailer(Settings& settings, const std::string& zip, const std::string& send) {
  settings.mailer[mailer::kZip] = zip;
  settings.mailer[mailer::kSend] = send;
}

Settings FixtureSettings(const std::string& mailCode, int trayMax) {
  Settings s;
  // Slot 0 of each settings list is blank; the defaults are set first so that SetMailCode and
  // SetTrayMaximum override the matching slots.
  s.mailType = {"", "0", "0", "0", "0", "0", "376", "500"};
  // The default mailer is in 01201 with send 0, so trays get no entry discount unless a test calls
  // SetMailer.
  s.mailer = {"", "PITTSFIELD", "MA", "01201", "0"};
  s.prefs = {"", "f", "f", "t", "f", "t", "0"};
  s.fonts = {"", "Liberation Sans", "12", "12", "10", "14", "14"};
  s.rates.Add("");
  for (int i = 1; i <= kRateCount; ++i) s.rates.Add("0.100");
  SetMailCode(s, mailCode);
  SetTrayMaximum(s, trayMax);
  return s;
}

PresortFixture::PresortFixture(const std::string& mailCode, int trayMax)
    : tables(FixtureNetwork()), settings(FixtureSettings(mailCode, trayMax)) {
  // The mail code must be one that MailCodeFromText accepts; its parsed value is kept in the sort
  // tables.
  sort.mailCode = MailCodeFromText(mailCode).value();
}

void PresortFixture::AddPieces(int code, int n, const std::string& cityState) {
  // A negative code counts as rejected; a flagged code (zip + 300000) is positive and is not
  // counted.
  for (int i = 0; i < n; ++i) {
    pieces.zips.push_back(code);
    pieces.cityStates.push_back(cityState);
    ++pieces.piecesRead;
    if (code < 0) ++pieces.piecesRejected;
  }
  // Every call ends the single list at the current piece count, so all pieces added, even across
  // several calls or with n = 0, form list 1.
  pieces.currentListNumber = 1;
  pieces.listEnds[1] = pieces.piecesRead;
}

void PresortFixture::AddPieces(const std::vector<PieceBatch>& batches) {
  for (const PieceBatch& b : batches) AddPieces(b.code, b.count, b.city);
}

void PresortFixture::StartSort() {
  // Containers and receptacles are numbered from 1; assignedPieces starts at the rejected count,
  // so StartSort must follow the last AddPieces.
  sort.nextContainer = 1;
  sort.nextOutput = 1;
  sort.assignedPieces = pieces.piecesRejected;
  sort.placedPieces = 0;
}

std::vector<std::string> RowLines(const SortTables& sort) {
  std::vector<std::string> lines;
  for (int r = 1; r < static_cast<int>(sort.zipRows.size()); ++r) {
    const ZipRow& row = sort.zipRows[r];
    lines.push_back(IntToStr(row.zip) + " " + IntToStr(row.count) + " " + IntToStr(row.container));
  }
  return lines;
}

std::vector<std::string> ContainerLines(const SortTables& sort) {
  std::vector<std::string> lines;
  for (int c = 1; c < static_cast<int>(sort.containers.size()); ++c) {
    const Container& k = sort.containers[c];
    lines.push_back(k.label + "|" + IntToStr(k.count) + "|" + IntToStr(k.output));
  }
  return lines;
}

std::vector<std::string> OutputLines(const SortTables& sort) {
  std::vector<std::string> lines;
  for (int o = 1; o < static_cast<int>(sort.outputs.size()); ++o) {
    const Receptacle& r = sort.outputs[o];
    lines.push_back(IntToStr(r.count) + "|" + r.destination + "|" + r.entry + "|" + r.rate);
  }
  return lines;
}

void ExpectSortTables(const SortTables& sort, const std::vector<std::string>& rows,
                      const std::vector<std::string>& containers,
                      const std::vector<std::string>& outputs, const std::string& name) {
  EXPECT_EQ(RowLines(sort), rows) << name;
  EXPECT_EQ(ContainerLines(sort), containers) << name;
  EXPECT_EQ(OutputLines(sort), outputs) << name;
  // The counters are checked against the expected sizes too, with the next numbers one past the
  // last entry.
  EXPECT_EQ(sort.zipRowCount, static_cast<int>(rows.size())) << name;
  EXPECT_EQ(sort.nextContainer, static_cast<int>(containers.size()) + 1) << name;
  EXPECT_EQ(sort.nextOutput, static_cast<int>(outputs.size()) + 1) << name;
  int placed = 0;
  // placedPieces must equal the total count of pieces held by receptacles.
  for (std::size_t o = 1; o < sort.outputs.size(); ++o) placed += sort.outputs[o].count;
  EXPECT_EQ(sort.placedPieces, placed) << name;
}

}  // namespace corvant
