/*
 * Prints the rate chart page. PrintRateCharts runs a one-page job without a page range, draws the
 * dated title and then one chart per rate dialog 1 to 6. Each chart takes its first rate line from
 * its dialog. PrintRateChart starts at the pen's current y and leaves the pen below its own bottom
 * spacing, so the charts stack down the page through the shared canvas pen.
 */
#include "print/rate_chart.h"

#include <string>

#include "settings/rate_dialogs.h"

namespace corvant {

namespace {

// The font name is kept; italic is always cleared, and only size, bold and underline are set.
void UseFont(Canvas& canvas, int size, bool bold, bool underline = false) {
  FontDesc font = canvas.Font();
  font.sizePt = size;
  font.bold = bold;
  font.italic = false;
  font.underline = underline;
  canvas.SetFont(font);
}

}  // namespace

int PrintRateChart(PrintJob& job, const SettingsList& rates, const std::string& title, int kind,
                   int columns, int firstLine) {
  Canvas& canvas = job.GetCanvas();
  int y = canvas.PenPos().y;
  // One row of rates from firstLine on, after its name at 60 pt.
  const auto rateRow = [&](const std::string& name) {
    canvas.TextOut(job.Pt(60), y, name);
    for (int c = 1; c <= columns; ++c) {
      // Column c sits at 60 + 60c pt and shows rate line firstLine + c - 1, so column 1 lands at
      // 120 pt under "Basic".
      canvas.TextOut(job.Pt(60 + 60 * c), y, SettingText(rates, firstLine + c - 1));
    }
    firstLine += columns;
    y += job.Pt(12);
  };

  UseFont(canvas, 10, true);
  canvas.TextOut(job.Pt(10), y, title);
  y += job.Pt(20);
  UseFont(canvas, 10, false);
  canvas.TextOut(job.Pt(60), y, "Entry");
  canvas.TextOut(job.Pt(120), y, "Nonautomation:");
  canvas.TextOut(job.Pt(240), y, "Automation:");
  y += job.Pt(12);
  UseFont(canvas, 10, false, true);
  canvas.TextOut(job.Pt(60), y, "Discount");
  canvas.TextOut(job.Pt(120), y, "Basic");
  canvas.TextOut(job.Pt(180), y, "3/5");
  canvas.TextOut(job.Pt(240), y, "Basic");
  // Four columns share one "3/5" heading; any other count splits it into "3-digit" and "5-digit".
  if (columns == 4) {
    canvas.TextOut(job.Pt(300), y, "3/5");
  } else {
    canvas.TextOut(job.Pt(300), y, "3-digit");
    canvas.TextOut(job.Pt(360), y, "5-digit");
  }
  UseFont(canvas, 10, false);
  y += job.Pt(12);
  // The "Per Pound" line is a label with no rates of its own, and the entry rows below it carry
  // the pound rates.
  if (kind == kPiecePoundChart) {
    rateRow("Per Piece");
    canvas.TextOut(job.Pt(60), y, "Per Pound");
    y += job.Pt(12);
  }
  for (const char* row : {"None", "DBMC", "DSCF"}) rateRow(row);
  // 18 pt of spacing, and the pen goes back to the left edge for the next chart.
  y += job.Pt(18);
  canvas.MoveTo(0, y);
  return firstLine;
}

void PrintRateCharts(PrintJob& job, const SettingsList& rates) {
  job.Run(PrintJobKind{kRateChartDocTitle, 1, false, false}, [&] {
    job.AnnounceFirstPage();
    Canvas& canvas = job.GetCanvas();
    UseFont(canvas, 12, true);
    const std::string title = "Corvant Rate Charts - " + job.Today();
    canvas.TextOut((job.PageWidth() - canvas.TextWidth(title)) / 2, job.Pt(54), title);
    // The first chart starts 20 pt below the title line.
    canvas.MoveTo(0, job.Pt(74));
    // One chart for each rate dialog, under the dialog's heading, in the order of the rate file.
    for (int n = 1; n <= 6; ++n) {
      const RateDialogForm& form = RateDialog(n);
      PrintRateChart(job, rates, std::string(form.heading) + ":",
                     form.piecePound ? kPiecePoundChart : kPerPieceChart, RateDialogColumns(form),
                     form.firstLine);
    }
  });
}

}  // namespace corvant
