#pragma once

// Reading mailing lists into the piece store.
//
// A run command (or corvant-cli) loads one list like this:
//
//   ListInput in{state.tables, state.settings, state.pieces, ui};
//   state.pieces.currentListNumber = n;        // 1..50, the number this list gets
//   std::string name = LoadMailingList(in, "sort");   // or "verify"
//
// LoadMailingList asks ui.OpenFileName for the file (title "Select File To Sort" or "Select
// File to Verify", proposed name "*.TXT"; answer the full path, or nothing to cancel), proposes
// the zip, city, state and city-state fields and lets ui.RunDialog run the field dialog on a
// VerifyDialogModel (input/verify_dialog_model.h; a Ui without a person sets the model's field
// numbers and answers true, or false to refuse the list). Every message goes through
// ui.Message. It returns the file name, or the empty text when nothing was added; then the
// store is exactly as before and currentListNumber is one lower again, so that it always
// counts the lists actually loaded.

#include <string>
#include <string_view>
#include <vector>

#include "common/ui.h"
#include "input/piece_store.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// The list formats, by the names the user sees.
inline constexpr std::string_view kTabDelimited = "Ascii Tab-Delimited";
inline constexpr std::string_view kCommaDelimited = "Ascii Comma-Delimited";
inline constexpr std::string_view kMerge = "Ascii Merge";
// Splits the header line of a merge file; splits like a comma-delimited line.
inline constexpr std::string_view kMergeIndex = "Ascii MergeIndex";

// Which fields of a list hold the zip, city, state and combined city and state (0-based;
// -1: the list has no such field).
struct ListFields {
  int zipField = -1;        // ZipField
  int cityField = -1;       // CityField
  int stateField = -1;      // StateField
  int cityStateField = -1;  // CityStateField
  bool operator==(const ListFields&) const = default;
};

// What reading a list needs and changes.
struct ListInput {
  const PostalTables& tables;
  const Settings& settings;
  PieceStore& pieces;
  Ui& ui;
};

// Message texts of the reader.
inline constexpr const char* kCannotReadKind = "Corvant cannot read this kind of file.";
inline constexpr const char* kTooManyPieces =
    "You have tried to load more than 16,000 zip codes, exceeding the limit of the program.";
// "Corvant could not read " + name + " as an " + format + " file."
std::string CouldNotReadMessage(const std::string& fileName, std::string_view format);

// One list into the piece store; see the top of this file.
std::string LoadMailingList(ListInput& in, std::string_view mode);

// The format of a list by its first line, or the empty text for a list it cannot read.
std::string DetectListFormat(const std::string& fileName);  // throws FileError
std::string ListFormatOfLine(std::string_view firstLine);

// The number of fields of a line in a format.
int LineFieldCount(std::string_view format, std::string_view line);
// The number of fields of the file's lines, or 0 after telling the user when the first two
// lines disagree. Throws FileError.
int CountListFields(Ui& ui, const std::string& fileName, std::string_view format);

// Fields 0 to maxIndex of line into fields (which keeps its storage from call to call). fields
// gets at least maxIndex + 1 entries, the empty text where the line has fewer fields.
void SplitListLine(std::string_view format, int maxIndex, std::string_view line,
                   std::vector<std::string>& fields);

// Reads recordCount records and stores one piece each; sets ListEnds[CurrentListNumber].
// PiecesRead must already include the records. Throws FileError.
void ReadListRecords(ListInput& in, const std::string& fileName, std::string_view format,
                     int recordCount, const ListFields& fields);

}  // namespace corvant
