#pragma once

#include <string>

#include "presort/passes.h"

namespace corvant {

inline constexpr const char* kTrayMaximumMissingMessage =
    "\"Maximum Pieces in a Full Tray\" must be filled in.";
inline constexpr const char* kMailerZipMissingMessage =
    "Corvant needs the zip code of the mailer's home post office (Settings, Mailer Location) "
    "before it can sort.";

// Sets MailCode and ContentLine from the mail type and size of the mail type settings. A mail
// type other than 0, 1 or 2 throws PresortError naming the file and the line.
void ChooseMailCode(const Settings& settings, SortTables& sort);

// The settings a sort cannot do without: a tray maximum of at least 1 for letters that are
// split into trays, and a mailer zip of 5 digits in an existing 3-digit area. Shows the error
// message of the first one missing and returns false; true when the sort may go on.
bool SortSettingsReady(const PostalTables& tables, const Settings& settings, Ui& ui);

// Sorts the loaded pieces through the cascade of passes for the mail code and saves the result
// as "CVPrint" in programDir. Throws ConversionError, PresortError or FileError when the sort
// cannot be finished; nothing is saved then.
void RunPresort(PresortContext& ctx, const std::string& programDir);

// Dissolves every container not in a receptacle (its rows go back to unplaced) and numbers the
// kept ones 1, 2, 3 ... in their old order. Receptacles keep their numbers.
void DropUnplacedContainers(SortTables& sort);

// The message of a mixed receptacle whose label would name no facility.
std::string MixedFacilityMissingMessage(const std::string& mailerZip);

}  // namespace corvant
