#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// The settings a sort will use, in words: one line "name: value" per setting, grouped under
// their files. A setting that cannot be used says why instead, and that reason is also added
// to problems.
std::string SettingsSummary(const Settings& settings, const PostalTables& tables,
                            std::vector<std::string>& problems);

}  // namespace corvant
