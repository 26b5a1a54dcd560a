#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// A fresh directory for one test's files, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvant-input-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string p = path_ + "/" + name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  std::string path_;
};

}  // namespace corvant::testing
