#pragma once

#include <string>

#include "presort/sort_tables.h"
#include "print/print_job.h"
#include "settings/settings.h"
#include "tables/postal_tables.h"

namespace corvant {

// What a label is made of: the sort result, the settings and the postal lists, read only.
struct LabelSources {
  const SortTables& sort;
  const Settings& settings;
  const PostalTables& tables;
};

// The texts of one receptacle's label, and the words the report builds its sentences from.
struct LabelTexts {
  std::string unitWord;       // UnitWord: " tray", " trays" or " sack"
  std::string quantityWord;   // QuantityWord: " a", " an", " a full", ...
  std::string levelWord;      // LevelWord
  std::string areaText;       // AreaText
  std::string contentCode;    // ContentCode: three digits
  std::string cityText;       // CityText
  std::string codeText;       // CodeText
  std::string contentText;    // ContentText
  std::string thirdLine;      // ThirdLine
  std::string barcodeDigits;  // BarcodeDigits
  std::string originLine;     // OriginLine
  bool operator==(const LabelTexts&) const = default;
};

// The label texts of receptacle k (1 .. NextOutput - 1).
LabelTexts LabelText(const LabelSources& src, int k);

// The Interleaved 2 of 5 symbol of an even number of digits, top-left at (x, y) in pixels.
void DrawBarcode(PrintJob& job, const std::string& digits, int x, int y);
// Width in pixels of the symbol DrawBarcode draws for that many digits.
int BarcodeWidth(const PrintJob& job, int digitCount);
// Four slanted filled bars standing on the line y, from x (pixels).
void DrawAutomationMark(PrintJob& job, int x, int y);

// Draws receptacle k's label with its top at the current y; place 1 puts its left edge at
// 54 pt, 2 at 306 pt, 3 (the report) at 155.52 pt. Afterwards the pen stands at the label's left
// edge, 63 pt (tray) or 9 pt (sack) below its top, and the font is Arial 10 pt.
void DrawReceptacleLabel(PrintJob& job, const LabelSources& src, int k, int place);

// The label printout: one label per sack, one per started full tray, two to a row.
void PrintLabels(PrintJob& job, const LabelSources& src);

}  // namespace corvant
