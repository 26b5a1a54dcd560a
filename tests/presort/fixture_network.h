#pragma once

#include <string>
#include <vector>

#include "common/testing/scripted_ui.h"
#include "input/piece_store.h"
#include "presort/passes.h"
#include "presort/sort_tables.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// A small consistent postal network for presort tests.
//
//   prefix  area (ThreeDigitList)   SCF            scheme  ADC  AADC  BMC  state
//   005     HOLTSVILLE NY  (2)      4, one prefix  -       3    3     2    NY
//   012     PITTSFIELD MA  (1)      1 (012, 013)   -       1    1     1    MA
//   013     SPRINGFIELD MA (3)      1              -       1    1     1    MA
//   014     AMHERST MA unique (-4)  2, one prefix  -       1    1     1    MA
//   015     WORCESTER MA   (5)      3 (015, 016)   1       1    1     1    MA
//   016     FRAMINGHAM MA  (6)      3              1       1    1     1    MA
//   017     BOSTON MA      (7)      3              -       0    0     1    MA
//   900     LOS ANGELES CA (8)      5              -       2    2     3    CA
//
// The scheme of 015 and 016 has the code 015. ADC 3 and AADC 3 serve prefix 005 only; 017 has
// no ADC and no AADC. The one-prefix SCFs carry negative chart values, as the editor keeps them.
namespace fixture {
inline constexpr int kHoltsville = 5, kPittsfield = 12, kSpringfield = 13, kAmherst = 14,
                     kWorcester = 15, kFramingham = 16, kBoston = 17, kLosAngeles = 900;
}

PostalTables FixtureNetwork();

// Settings for a mail code ("RNAL", "RUL", "RAL", "RNAF", "RAF") with the given tray maximum
// (line 6 derived from it), no piece weight, and the mailer at 01201 entering at a local
// carrier station.
Settings FixtureSettings(const std::string& mailCode, int trayMax = 500);
// Lines 1 and 3 of the mail type settings for a mail code.
void SetMailCode(Settings& settings, const std::string& mailCode);
void SetTrayMaximum(Settings& settings, int trayMax);
void SetPieceWeight(Settings& settings, const std::string& ounces);
void SetMailer(Settings& settings, const std::string& zip, const std::string& send);

// A run of pieces with one code and one city.
struct PieceBatch {
  int code;
  int count;
  std::string city = "";
};

// Everything one presort needs, with a recording Ui.
struct PresortFixture {
  explicit PresortFixture(const std::string& mailCode, int trayMax = 500);

  PostalTables tables;
  Settings settings;
  PieceStore pieces;
  SortTables sort;
  ScriptedUi ui;

  PresortContext Context() { return PresortContext{tables, settings, pieces, sort, ui}; }
  // Appends n pieces with the given code (a zip, or a flagged or rejected code).
  void AddPieces(int code, int n, const std::string& cityState = "");
  void AddPieces(const std::vector<PieceBatch>& batches);
  // The driver's start: counters as a sort begins.
  void StartSort();
};

// Readable forms of the tables for line-by-line assertions.
std::vector<std::string> RowLines(const SortTables& sort);        // "zip count container"
std::vector<std::string> ContainerLines(const SortTables& sort);  // "label|count|output"
std::vector<std::string> OutputLines(const SortTables& sort);     // "count|dest|entry|rate"

// Asserts the three tables line by line, the counters that number them, and PlacedPieces
// against the receptacles; name tells the failing case.
void ExpectSortTables(const SortTables& sort, const std::vector<std::string>& rows,
                      const std::vector<std::string>& containers,
                      const std::vector<std::string>& outputs, const std::string& name);

}  // namespace corvant
