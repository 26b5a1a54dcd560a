#pragma once

#include <string>

#include "common/testing/temp_dir.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant::testing {

// A little postal network:
//   area 787: TX, an ordinary area (label "AUSTIN TX")
//   area 786: TX, a unique city "ELGIN TX" (chart value -2)
//   area 012: MA, ordinary
//   every other area does not exist
//   state exception: zip 78799 lies in OK
inline PostalTables FixtureNetwork() {
  PostalTables t;
  TextList& chart = t.Table(PostalTable::ThreeDigitChart);
  TextList& states = t.Table(PostalTable::StateChart);
  for (int p = 0; p < 1000; ++p) {
    chart.Add("0");
    states.Add("0");
  }
  t.Table(PostalTable::ThreeDigitList) = TextList{"", "AUSTIN TX", "ELGIN TX", "SPRINGFIELD MA"};
  t.Table(PostalTable::StateList) = TextList{"", "MA", "OK", "TX", "NY"};
  t.Table(PostalTable::StateExceptions) = TextList{"", "78799 OK"};
  chart.Set(787, "1");
  states.Set(787, "3");
  chart.Set(786, "-2");
  states.Set(786, "3");
  chart.Set(12, "3");
  states.Set(12, "1");
  return t;
}

inline Settings FixtureSettings(bool rejectState = false, bool rejectCity = false) {
  Settings s;
  s.prefs = TextList{"", rejectState ? "t" : "f", rejectCity ? "t" : "f", "0", "f", "t", "0"};
  return s;
}

}  // namespace corvant::testing
