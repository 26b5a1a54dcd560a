#pragma once

// The sections of the sort and verification report, drawn by PrintReport in turn. Each draws
// on the job's canvas from the current position and follows the job's page-break rule.

#include <string>

#include "print/report.h"

namespace corvant {

// The summary page (page 1, no running header). The verification report's page ends after the
// zip code information, with the pen at (54 pt, 189 pt); the sort report's goes on with the
// postage statement help and chart.
void PrintSummaryPage(PrintJob& job, const ReportSources& src);
// Where the verification report's summary page ends (x, y in points).
inline constexpr double kSummaryEndX = 54, kSummaryEndY = 189;

// What a tray or sack holds, as the report names it.
enum class ContainerNoun { Package, Group, None };
std::string NounText(ContainerNoun noun);

// The block of receptacle k: sentence, label picture, postage categories. Returns what its
// containers are called. Nothing is drawn (and the result means nothing) once the job stopped.
ContainerNoun PrintReceptacleInstructions(PrintJob& job, const ReportSources& src, int k);
// The block of container c, unless the noun is None; the page-break test runs in any case.
void PrintContainerInstructions(PrintJob& job, const ReportSources& src, int c, ContainerNoun noun);

// The words a container block is made of, by the container's level code.
struct ContainerTexts {
  std::string lead;         // "A 5-digit", "An ADC", ...
  std::string area;         // "01234", "ADC 015", ...
  std::string sticker;      // "a red D", ...
  std::string endorsement;  // "5-DIGIT 01234", ...
  bool operator==(const ContainerTexts&) const = default;
};
ContainerTexts ContainerText(const std::string& label, MailCode mailCode,
                             const PostalTables& tables);

// The rejected and questionable zips table, or "No problems were noted.".
void PrintRejectedZips(PrintJob& job, const ReportSources& src);

}  // namespace corvant
