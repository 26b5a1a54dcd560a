#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "tables/postal_tables.h"

namespace corvant::bench {

// How the pieces of a generated mailing spread over the country.
enum class MailingShape {
  Dense,   // a few hundred zips in a handful of areas: most pieces fill 5-digit trays
  Sparse,  // every piece a different zip, drawn from every area
  Mixed,   // a realistic spread around the mailer, about 3% bad zips, some state mismatches
};
inline constexpr MailingShape kAllShapes[] = {MailingShape::Dense, MailingShape::Sparse,
                                              MailingShape::Mixed};
const char* ShapeName(MailingShape shape);

// The seed of every measured mailing, so runs compare.
inline constexpr std::uint64_t kSeed = 20261212;
// The sizes measured: the growth from the first to the last must stay near linear.
inline constexpr int kSizes[] = {1000, 4000, 16000};

// One record of a generated list, fields in file order: name, street, city, state, zip.
struct GeneratedRecord {
  std::string name, street, city, state, zip;
};
inline constexpr int kGeneratedZipField = 4, kGeneratedCityField = 2, kGeneratedStateField = 3;

// The same seed, shape and size always give the same mailing. Valid zips lie in areas that
// exist in the tables, with the state the tables give them and, in unique-city areas, the
// city the tables name; the mixed shape also carries malformed zips, zips of areas that do not
// exist, and wrong states and cities.
std::vector<GeneratedRecord> GenerateMailing(const PostalTables& tables, MailingShape shape,
                                             int pieces, std::uint64_t seed);

// The list as a tab-delimited file, and as a comma-delimited file with every field quoted.
// Lines end in CR LF; neither has a header line.
std::string TabListText(const std::vector<GeneratedRecord>& records);
std::string QuotedCommaListText(const std::vector<GeneratedRecord>& records);

// The five mail categories as mail type settings.
struct MailCategory {
  const char* code;  // "RNAL", "RUL", "RAL", "RNAF", "RAF"
  int mailType;
  int size;
};
inline constexpr MailCategory kAllCategories[] = {
    {"RNAL", 0, 0}, {"RUL", 1, 0}, {"RAL", 2, 0}, {"RNAF", 0, 1}, {"RAF", 2, 1}};

// Loads the shipped tables and settings of the build (its tables/ directory) into a state, then
// sets the mail category and switches the tab-delimited sort key file on, with standard names.
// Throws std::runtime_error when the tables cannot be loaded.
void LoadShippedState(AppState& state, const MailCategory& category);

}  // namespace corvant::bench
