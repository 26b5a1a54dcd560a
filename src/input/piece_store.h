#pragma once

#include <array>
#include <string>
#include <vector>

namespace corvant {

inline constexpr int kMaxPieces = 16000;
inline constexpr int kMaxLists = 50;
// One more than the largest 5-digit zip. A piece code carries its zip below this and its
// problem in the multiples of it.
inline constexpr int kZipLimit = 100000;

// The pieces of the current run: one signed code per piece (the zip; the zip plus 300000 or
// 400000 for a flagged piece; a negative code for a rejected one) and its city and state.
// Entry 0 of both lists is a placeholder; piece i is entry i.
struct PieceStore {
  std::vector<int> zips{0};                  // PieceZips
  std::vector<std::string> cityStates{"0"};  // PieceCityStates
  int piecesRead = 0;                        // PiecesRead
  int piecesRejected = 0;                    // PiecesRejected
  int currentListNumber = 0;                 // CurrentListNumber
  // ListEnds: element n (1..50) = PiecesRead after list n was loaded. Element 0 belongs to the
  // presort (its zip row count) and is kept in SortTables instead.
  std::array<int, kMaxLists + 1> listEnds{};

  // The placeholder state after start-up and after every run.
  void Reset() { *this = PieceStore{}; }
  int Count() const { return static_cast<int>(zips.size()) - 1; }
};

// Parts of a piece code.
inline int ProblemCode(int code) { return (code < 0 ? -code : code) / kZipLimit; }
inline int ZipOfCode(int code) { return (code < 0 ? -code : code) % kZipLimit; }

}  // namespace corvant
