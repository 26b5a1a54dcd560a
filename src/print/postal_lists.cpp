/*
 * Prints one list of the postal tables as its own print job. PostalListTitle maps kinds 11 to 20
 * onto the ten titles, and PrintPostalList pairs that title with the kind's entry from
 * PostalListKind and with its label list. Inside the job it draws a centred heading with today's
 * date, then one row per label from entry 1 on. Each row has the wrapped prefix text at the left,
 * the label at the right margin, its second part in the centre and its third part one line below.
 * MakeRoom breaks the pages.
 */
#include "print/postal_lists.h"

#include <algorithm>
#include <stdexcept>

namespace corvant {

namespace {
const char* const kTitles[10] = {
    "Three-Digit Labels (Unique Cities Shown in Center Columns)",
    "Sectional Center Facilities Labels",
    "Three-Digit Scheme Labels",
    "Area Distribution Center Labels",
    "Automated Area Distribution Center Labels",
    "Destination Bulk Mail Centers",
    "Zip Codes Within Each State",
    "Zip Codes in Unexpected States",
    "BMC/ASF Entry Labels",
    "Non-BMC/ASF Entry Labels",
};
}  // namespace

const char* PostalListTitle(int kind) {
  // Only kinds 11 to 20 are valid: kind 11 reads kTitles[0] and kind 20 reads kTitles[9].
  if (kind < 11 || kind > 20) throw std::out_of_range("PostalListTitle");
  return kTitles[kind - 11];
}

void PrintPostalList(PrintJob& job, const PostalTables& tables, int kind) {
  const std::string title = PostalListTitle(kind);
  // The kind table counts from 1, so kind 11 reads its entry 1.
  const PostalListKindInfo& info = PostalListKind(kind - 10);
  const TextList& list = tables.Table(info.list);
  job.Run(PrintJobKind{"", 1, true, false}, [&] {
    Canvas& canvas = job.GetCanvas();
    job.AnnounceFirstPage();
    const int right = job.PageWidth() - job.Pt(36);  // A: the right margin
    FontDesc font{"Arial", 12, true};
    canvas.SetFont(font);
    const std::string heading = title + " - " + job.Today();
    canvas.TextOut((job.PageWidth() - canvas.TextWidth(heading)) / 2, job.Pt(36), heading);
    font.bold = false;
    font.sizePt = 10;
    canvas.SetFont(font);
    canvas.MoveTo(0, job.Pt(72));
    // Entry 0 of the list is never printed, and the loop ends once the job stops.
    for (int j = 1; j < list.Count() && !job.Stopped(); ++j) {
      // Each row first asks for 24 pt of room; a false return ends the list.
      if (!job.MakeRoom(canvas.PenPos().y, job.Pt(24), title)) break;
      const int y = canvas.PenPos().y;

      int lines = 1;
      PrefixTexts prefixes;
      // Kind 18 has no prefix column, so its rows keep lines at 1.
      if (kind != 18) {
        // Only kind 11 asks for the unique cities, which become the centre text.
        prefixes = PrefixListText(tables.Table(info.chart), j, kind == 11);
        const std::string text =
            prefixes.prefixes.empty() ? "No Zips Shown For This Label" : prefixes.prefixes;
        const std::vector<std::string> broken = BreakPrefixText(
            text, right / 2, [&](const std::string& t) { return canvas.TextWidth(t); });
        for (std::size_t l = 0; l < broken.size(); ++l) {
          canvas.TextOut(job.Pt(36), y + job.Pt(12) * static_cast<int>(l), broken[l]);
        }
        lines = static_cast<int>(broken.size());
      }

      const std::string& label = list[j];
      std::string main, centre, third;
      if (kind == 11) {
        main = label.empty() ? "Blank Label" : label;
        centre = prefixes.unique;
      } else {
        const LabelParts parts = SplitLabelText(label);
        main = label.empty() ? "Blank Label" : parts.part1;
        centre = parts.part2;
        third = parts.part3;
        // Kind 12 labels read "SCF " plus their first part.
        if (kind == 12) main = "SCF " + main;
      }
      canvas.TextOut(right - canvas.TextWidth(main), y, main);
      if (!centre.empty()) canvas.TextOut(right / 2, y, centre);
      if (!third.empty()) canvas.TextOut(right - canvas.TextWidth(third), y + job.Pt(12), third);

      // The next row starts 24 pt below this row's lowest line.
      const int lowest = job.Pt(12) * (lines - 1) + (third.empty() ? 0 : job.Pt(12));
      // With one prefix line and a third part, lowest is 12 pt, so the next row starts 36 pt below
      // this one.
      canvas.MoveTo(job.Pt(36), y + lowest + job.Pt(24));
    }
  });
}

}  // namespace corvant
