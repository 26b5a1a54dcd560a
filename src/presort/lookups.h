#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/canvas.h"
#include "common/mail_codes.h"
#include "common/ui.h"
#include "input/piece_store.h"
#include "presort/passes.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

// Lookups and small helpers shared by every presort pass. The area passes (ADC, AADC, mixed)
// use these too: EntryDiscount, the label helpers, FlatsReceptacleMinimum, ShowPassPicture.

namespace corvant {

// "DBMC", "DSCF" or "None" for the receptacle being made. prefix: a 3-digit prefix as decimal
// text (leading zeros allowed), unused for a mixed receptacle, whose containers must already
// carry sort.nextOutput.
std::string EntryDiscount(const PresortContext& ctx, ReceptacleLevel level,
                          std::string_view prefix);

// The city and state of the first loaded piece whose code is exactly zip, upper-cased; empty
// when there is none. Flagged pieces (codes of 100000 and more) never match.
std::string CityOfZip(const PieceStore& pieces, int zip);

// CityOfZip for many zips: one walk over the pieces up front, then one look-up per zip.
class CityIndex {
 public:
  explicit CityIndex(const PieceStore& pieces);
  std::string CityOfZip(int zip) const;

 private:
  const PieceStore& pieces_;
  std::vector<int> firstPiece_;  // by zip: the first piece with that exact code, or 0
};

// The 3-digit scheme key of a prefix given as text: the prefix itself when it is in no scheme,
// otherwise the scheme's own 3-digit code. A scheme line without "**" (or with fewer than three
// characters before it) has no code and throws ConversionError carrying the line.
std::string SchemeKey(const PostalTables& tables, std::string_view prefix);

// The mailer's 3-digit prefix: the mailer's zip as a number, divided by 100.
int MailerPrefix(const Settings& settings);
// The number in the first three characters of the mailer's zip (the 3-digit and scheme passes
// find the mailer's SCF by it).
int MailerZipHead(const Settings& settings);
// True when the area of prefix is not served by the mailer's own SCF (signs ignored).
bool OutsideMailerScf(const PresortContext& ctx, int prefix);

// The smallest flats sack: 125 pieces, or the pieces that weigh 15 pounds when a piece weight
// of 1.92 ounces or more is given.
int FlatsReceptacleMinimum(const Settings& settings);

// Container labels.
std::string FiveDigitLabel(int zip);      // "5D " + zip padded to 5 digits
std::string ThreeDigitLabel(int prefix);  // "3D " + prefix padded to 3 digits
// True for the labels of one zip or one 3-digit prefix ("5D", "3D").
bool IsFiveOrThreeDigitLabel(const std::string& label);
// Characters 4 to 6 of a label (the 3-digit prefix of a "5D" or "3D" label), as a number.
int LabelPrefix(const std::string& label);
// Characters 4 to 6 of a label as they stand.
std::string LabelPrefixText(const std::string& label);

// The first three steps of the 3-digit and scheme passes: every row that is not placed (its
// container 0 or below) joins the group of its 3-digit prefix, every group of at least
// groupMinimum pieces becomes a "3D" container, and its rows go into it; the rows of smaller
// groups are marked -1. Drives the five progress steps over the pieces it groups.
void MakeThreeDigitContainers(PresortContext& ctx, int groupMinimum);

// The start of a pass on the progress picture: optionally cleared, "Building", the pass
// sticker, and the phase caption unless it is empty.
void ShowPassPicture(Ui& ui, bool clear, const std::string& letter, Rgb color,
                     const std::string& caption);

}  // namespace corvant
