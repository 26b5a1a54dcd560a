#include "mailing_generator.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "app/load_tables.h"
#include "common/convert.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "settings/settings.h"

namespace corvant::bench {

namespace {

// splitmix64: tiny, fast, and the same sequence on every standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // true with the given chance in a thousand
  bool PerMille(int chance) { return Below(1000) < chance; }

 private:
  std::uint64_t state_;
};

const char* const kFirstNames[] = {"JOHN",  "MARY",  "ROBERT", "LINDA", "JAMES", "MARIA",
                                   "DAVID", "SUSAN", "CARLOS", "KAREN", "WEI",   "FATIMA"};
const char* const kLastNames[] = {"SMITH", "JOHNSON", "GARCIA", "BROWN",  "NGUYEN", "MILLER",
                                  "DAVIS", "LOPEZ",   "WILSON", "TAYLOR", "MOORE",  "CLARK"};
const char* const kStreets[] = {"MAIN ST", "OAK AVE",  "ELM ST",  "PARK RD",  "LAKE DR",
                                "HILL ST", "CEDAR LN", "PINE ST", "RIVER RD", "MILL ST"};

std::string FiveDigits(int zip) { return ZeroPad(zip, 5); }

// Every 3-digit area the tables know, and the ones of the mailer's own region.
struct Areas {
  std::vector<int> all;
  std::vector<int> missing;  // prefixes 1..999 with no area
};

Areas CollectAreas(const PostalTables& tables) {
  Areas a;
  for (int p = 1; p <= 999; ++p) (tables.AreaExists(p) ? a.all : a.missing).push_back(p);
  if (a.all.empty()) throw std::runtime_error("the postal tables hold no 3-digit area");
  return a;
}

// City of an area as the tables give it: the label text without the blank and the state.
std::string CityOfArea(const PostalTables& tables, int prefix) {
  const std::string& label = tables.AreaName(prefix);
  return label.size() > 3 ? label.substr(0, label.size() - 3) : std::string("TOWN");
}

GeneratedRecord ValidRecord(const PostalTables& tables, int zip, Rng& rng) {
  GeneratedRecord r;
  r.name = std::string(kFirstNames[rng.Below(12)]) + " " + kLastNames[rng.Below(12)];
  r.street = IntToStr(1 + rng.Below(9999)) + " " + kStreets[rng.Below(10)];
  r.city = CityOfArea(tables, zip / 100);
  r.state = tables.StateOfZip(zip);
  r.zip = FiveDigits(zip);
  if (rng.PerMille(200)) {  // some ZIP+4
    r.zip += '-';
    r.zip += ZeroPad(rng.Below(10000), 4);
  }
  return r;
}

// The mixed shape's faults, each as it shows up in real lists.
void Spoil(const Areas& areas, GeneratedRecord& r, Rng& rng) {
  switch (rng.Below(4)) {
    case 0:  // a digit lost
      r.zip = r.zip.substr(0, 4);
      break;
    case 1:  // letters typed into the zip
      r.zip = "7O7" + r.zip.substr(3, 2);
      break;
    case 2:  // an area that does not exist
      r.zip = FiveDigits(areas.missing[static_cast<std::size_t>(
                             rng.Below(static_cast<int>(areas.missing.size())))] *
                             100 +
                         rng.Below(100));
      break;
    default:  // empty
      r.zip.clear();
      break;
  }
}

}  // namespace

const char* ShapeName(MailingShape shape) {
  switch (shape) {
    case MailingShape::Dense:
      return "dense";
    case MailingShape::Sparse:
      return "sparse";
    case MailingShape::Mixed:
      return "mixed";
  }
  return "?";
}

std::vector<GeneratedRecord> GenerateMailing(const PostalTables& tables, MailingShape shape,
                                             int pieces, std::uint64_t seed) {
  Rng rng(seed * 3 + static_cast<std::uint64_t>(shape));
  Areas areas = CollectAreas(tables);
  const int areaCount = static_cast<int>(areas.all.size());
  std::vector<GeneratedRecord> records;
  records.reserve(static_cast<std::size_t>(pieces));

  switch (shape) {
    case MailingShape::Dense: {
      // 300 zips in 12 areas; a few zips carry most of the pieces, as around a mailer's town.
      std::vector<int> zips;
      std::unordered_set<int> seen;
      std::vector<int> chosen;
      for (int i = 0; i < 12; ++i)
        chosen.push_back(areas.all[static_cast<std::size_t>(rng.Below(areaCount))]);
      while (zips.size() < 300) {
        int zip = chosen[static_cast<std::size_t>(rng.Below(12))] * 100 + rng.Below(100);
        if (seen.insert(zip).second) zips.push_back(zip);
      }
      for (int i = 0; i < pieces; ++i) {
        // Squaring the draw favours the first zips of the list.
        int a = rng.Below(300);
        int idx = a * a / 300;
        records.push_back(ValidRecord(tables, zips[static_cast<std::size_t>(idx)], rng));
      }
      break;
    }
    case MailingShape::Sparse: {
      std::unordered_set<int> seen;
      while (static_cast<int>(records.size()) < pieces) {
        int zip = areas.all[static_cast<std::size_t>(rng.Below(areaCount))] * 100 + rng.Below(100);
        if (seen.insert(zip).second) records.push_back(ValidRecord(tables, zip, rng));
      }
      break;
    }
    case MailingShape::Mixed: {
      // Half of the pieces near the mailer (the areas of its own state), half spread
      // nationwide over a few thousand zips; then about 3% bad zips, 1% wrong states and a
      // few wrong cities.
      std::vector<int> local;
      std::string home = tables.StateOfZip(78701);
      for (int p : areas.all) {
        if (tables.StateOfZip(p * 100) == home) local.push_back(p);
      }
      if (local.empty()) local = areas.all;
      std::vector<int> national;
      for (int i = 0; i < 3000; ++i) {
        national.push_back(areas.all[static_cast<std::size_t>(rng.Below(areaCount))] * 100 +
                           rng.Below(100));
      }
      for (int i = 0; i < pieces; ++i) {
        int zip;
        if (rng.Below(2) == 0) {
          zip = local[static_cast<std::size_t>(rng.Below(static_cast<int>(local.size())))] * 100 +
                rng.Below(40);
        } else {
          int a = rng.Below(3000);
          zip = national[static_cast<std::size_t>(a * a / 3000)];
        }
        GeneratedRecord r = ValidRecord(tables, zip, rng);
        if (rng.PerMille(30)) {
          Spoil(areas, r, rng);
        } else if (rng.PerMille(10)) {
          r.state = r.state == "TX" ? "OK" : "TX";
        } else if (rng.PerMille(5)) {
          r.city = "ELSEWHERE";
        }
        records.push_back(std::move(r));
      }
      break;
    }
  }
  return records;
}

std::string TabListText(const std::vector<GeneratedRecord>& records) {
  std::string out;
  out.reserve(records.size() * 48);
  for (const auto& r : records) {
    out += r.name + '\t' + r.street + '\t' + r.city + '\t' + r.state + '\t' + r.zip + "\r\n";
  }
  return out;
}

std::string QuotedCommaListText(const std::vector<GeneratedRecord>& records) {
  std::string out;
  out.reserve(records.size() * 58);
  for (const auto& r : records) {
    out += '"' + r.name + "\",\"" + r.street + "\",\"" + r.city + "\",\"" + r.state + "\",\"" +
           r.zip + "\"\r\n";
  }
  return out;
}

void LoadShippedState(AppState& state, const MailCategory& category) {
  state.dataDir = JoinPath(CORVANT_BINARY_DIR, "tables/");
  ScriptedUi ui;
  if (!LoadTablesAndSettings(state, ui) || !ui.messages.empty()) {
    throw std::runtime_error("cannot load the tables of " + state.dataDir);
  }
  state.settings.mailType.Set(mailtype::kMailType, IntToStr(category.mailType));
  state.settings.mailType.Set(mailtype::kLtrFlt, IntToStr(category.size));
  state.settings.prefs.Set(prefs::kOutput, "t");
  state.settings.prefs.Set(prefs::kStandard, "t");
  state.settings.prefs.Set(prefs::kOutFormat, "1");
}

}  // namespace corvant::bench
