// The table of every piece whose zip code was rejected or flagged while the lists were read.

#include <cstdlib>

#include "common/convert.h"
#include "print/memos.h"
#include "print/report_sections.h"

namespace corvant {

namespace {

// The text ends exactly at right.
void RightAligned(Canvas& canvas, int right, int y, const std::string& text) {
  canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

}  // namespace

void PrintRejectedZips(PrintJob& job, const ReportSources& src) {
  Canvas& canvas = job.GetCanvas();
  canvas.SetFont(FontDesc{"Arial", 12, true});
  // The heading and column titles need 90 pt; when the range is exhausted, nothing of the table is
  // printed.
  if (!job.MakeRoom(canvas.PenPos().y, job.Pt(90), "sort")) return;
  int y = canvas.PenPos().y + job.Pt(12);
  canvas.TextOut(job.Pt(36), y, "Rejected and Questionable Zip Codes:");
  y += job.Pt(28);
  canvas.SetFont(FontDesc{"Arial", 12});
  canvas.TextOut(job.Pt(63), y, "Zip Code");
  canvas.TextOut(job.Pt(135), y, "List#");
  canvas.TextOut(job.Pt(171), y, "Record#");
  canvas.TextOut(job.Pt(234), y, "In This Mailing?");
  canvas.TextOut(job.Pt(342), y, "Problem");
  y += job.Pt(20);
  canvas.MoveTo(job.Pt(54), y);
  canvas.LineTo(job.Pt(540), y);
  y += job.Pt(14);
  canvas.MoveTo(job.Pt(36), y);

  const PieceStore& pieces = src.pieces;
  const std::vector<std::string>& reasons = Reasons();
  bool found = false;
  int list = 1, record = 0;
  // listEnds[list] holds the last piece of a list: with listEnds[1] = 3, piece 4 becomes list 2,
  // record 1.
  for (int i = 1; i <= pieces.piecesRead; ++i) {
    if (list <= kMaxLists && i == pieces.listEnds[static_cast<std::size_t>(list)] + 1) {
      record = 1;
      ++list;
    } else {
      ++record;
    }
    const int v = pieces.zips.at(static_cast<std::size_t>(i));
    // Codes below kZipLimit in absolute value were not flagged; a positive flagged code was kept
    // in the mailing and a negative one was rejected.
    if (std::abs(v) < kZipLimit) continue;
    found = true;
    // found is set before any page check, so a stopped job never adds the "no problems" line,
    // while the loop keeps counting records.
    if (job.Stopped() || !job.MakeRoom(canvas.PenPos().y, job.Pt(28), "sort")) continue;
    y = canvas.PenPos().y;
    const int problem = ProblemCode(v);
    const int zip = ZipOfCode(v);
    // A malformed zip is shown as the number that was kept of it.
    canvas.TextOut(job.Pt(72), y, problem == 2 ? IntToStr(zip) : ZeroPad(zip, 5));
    RightAligned(canvas, job.Pt(153), y, IntToStr(list));
    RightAligned(canvas, job.Pt(207), y, IntToStr(record));
    canvas.TextOut(job.Pt(252), y, v > 0 ? "included" : "rejected");
    const std::size_t reason = static_cast<std::size_t>(problem);
    // A problem code outside the reason list shows an empty reason.
    canvas.TextOut(job.Pt(342), y, reason < reasons.size() ? reasons[reason] : std::string());
    canvas.MoveTo(job.Pt(36), y + job.Pt(14));
  }
  if (!found && !job.Stopped()) {
    canvas.TextOut(job.Pt(72), canvas.PenPos().y, "No problems were noted.");
  }
}

}  // namespace corvant
