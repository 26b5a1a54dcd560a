#pragma once

#include <string>
#include <vector>

namespace corvant {

// Fixed texts of the printed report, one line per element (blank ends and empty lines belong
// to the texts).
// The zip checks explained at the top of the report.
const std::vector<std::string>& ReportMemo1();
// How meter and precanceled stamp mailers read the postage chart.
const std::vector<std::string>& ReportMemo2();
// The general rules for splitting sacks and packages.
const std::vector<std::string>& ReportMemo3();
// The problem texts of rejected and flagged zips, indexed by problem code.
const std::vector<std::string>& Reasons();

}  // namespace corvant
