#pragma once

#include <string>
#include <vector>

#include "common/mail_codes.h"

namespace corvant {

// One zip row: all pieces of one 5-digit zip, or a slice of them when the zip is split.
struct ZipRow {
  int zip = 0;        // ZipRowZips: the zip as a number (1234 for 01234)
  int count = 0;      // ZipRowCounts
  int container = 0;  // ZipRowContainers: container number, 0 unplaced, -1 too small for 3-digit
  bool operator==(const ZipRow&) const = default;
};

// One container: a package or tray-sized group built from whole zip rows.
struct Container {
  int count = 0;      // ContainerCounts
  std::string label;  // ContainerLabels: level code, blank, key ("5D 01234", "AD 5", "MA")
  int output = 0;     // ContainerOutputs: receptacle number, or 0
  bool operator==(const Container&) const = default;
};

// One receptacle: a labelled tray (letters) or sack (flats).
struct Receptacle {
  int count = 0;            // OutputCounts
  std::string destination;  // OutputDestinations
  std::string entry;        // OutputEntries: "DBMC", "DSCF" or "None"
  std::string rate;         // OutputRates: "5-Digit", "3-Digit", "3/5-Digit", "Basic", "Mixed"+n
  bool operator==(const Receptacle&) const = default;
};

// Scratch of the area passes: a 3-digit prefix, ADC or AADC number and its pieces.
struct AreaGroup {
  std::string key;    // GroupKeys, as text
  int count = 0;      // GroupCounts
  int container = 0;  // GroupContainers
  bool operator==(const AreaGroup&) const = default;
};

// The presort's whole working state and result. Entry 0 of every table is the placeholder
// (numbers 0, texts empty), so entry i is element i. The saved sort result and every reader see
// the numbers as decimal text without leading zeros.
struct SortTables {
  std::vector<ZipRow> zipRows{ZipRow{}};
  std::vector<Container> containers{Container{}};
  std::vector<Receptacle> outputs{Receptacle{}};
  std::vector<AreaGroup> groups{AreaGroup{}};

  int zipRowCount = 0;     // ZipRowCount (element 0 of ListEnds in the saved result's terms)
  int nextContainer = 1;   // NextContainer
  int nextOutput = 1;      // NextOutput
  int assignedPieces = 0;  // AssignedPieces
  int placedPieces = 0;    // PlacedPieces

  // MailCode. Before a sort chooses it, the tables are read as nonautomation letters.
  MailCode mailCode = MailCode::kRnal;
  std::string contentLine;  // ContentLine

  // Every table back to its placeholder line, counters to their start.
  void Reset() { *this = SortTables{}; }
  bool operator==(const SortTables&) const = default;
};

}  // namespace corvant
