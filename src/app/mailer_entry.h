#pragma once

#include <string>

#include "settings/settings_dialogs.h"
#include "tables/postal_tables.h"

namespace corvant {

// The Mailer Location dialog's captions for a zip, from the SCF and BMC charts and lists. A
// damaged chart or list line reads as no facility, never as an error that closes the dialog.
EntryCaptions MailerEntryCaptions(const PostalTables& tables, const std::string& zip);

}  // namespace corvant
