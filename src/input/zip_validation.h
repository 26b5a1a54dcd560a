#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "input/piece_store.h"
#include "tables/postal_tables.h"

namespace corvant {

// Problem codes of a piece (the code's hundred-thousands).
inline constexpr int kZipMalformed = 2;
inline constexpr int kStateMismatch = 3;
inline constexpr int kCityMismatch = 4;
inline constexpr int kNoSuchArea = 6;

// Checks pieces against the postal tables and adds them to the store. Made once per list, so
// the state exceptions are looked up in an index rather than searched for every piece.
class PieceValidator {
 public:
  PieceValidator(const PostalTables& tables, PieceStore& pieces);

  // Adds one piece. cityText and stateText come upper-cased without trailing blanks.
  void StorePiece(std::string_view zipText, std::string cityText, std::string stateText,
                  bool hasCity, bool hasState, bool hasCityState, bool rejectState,
                  bool rejectCity);

  // The code of a zip text alone; counts a rejected piece.
  int ValidateZip(std::string_view zipText);
  // May flag or reject piece i for its state; trims stateText.
  void CheckState(std::string& stateText, bool rejectState, int i);
  // May flag or reject piece i for its city (unique-city areas only); trims cityText.
  void CheckCity(std::string& cityText, bool rejectCity, int i);

 private:
  const PostalTables& tables_;
  PieceStore& pieces_;
  // Zip -> state of the first state exceptions line naming it.
  std::unordered_map<int, std::string> exceptions_;
};

}  // namespace corvant
