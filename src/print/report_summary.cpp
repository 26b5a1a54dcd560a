// The report's first page: heading and logo, how zip codes are rejected, and for the sort
// report the postage statement help with its computation chart.

#include <fstream>

#include "common/convert.h"
#include "print/memos.h"
#include "print/postage.h"
#include "print/report_sections.h"

namespace corvant {

namespace {

std::string StampPath(const std::string& dataDir) {
  if (dataDir.empty() || dataDir.back() == '/' || dataDir.back() == '\\') {
    return dataDir + "stampbw.bmp";
  }
  return dataDir + "/stampbw.bmp";
}

// A file that opens and starts like a Windows bitmap.
bool BitmapReadable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {0, 0};
  return in.read(magic, 2) && magic[0] == 'B' && magic[1] == 'M';
}

class SummaryPage {
 public:
  SummaryPage(PrintJob& job, const ReportSources& src)
      : job_(job), src_(src), c_(job.GetCanvas()) {}

  void Draw() {
    job_.AnnounceFirstPage();
    Heading();
    if (!job_.SortReport()) {
      c_.MoveTo(job_.Pt(kSummaryEndX), job_.Pt(kSummaryEndY));
      return;
    }
    PostageSection();
  }

 private:
  void Font(int size, bool bold = false, bool italic = false) {
    c_.SetFont(FontDesc{"Arial", size, bold, italic});
  }
  void Text(double xPt, int y, const std::string& text) { c_.TextOut(job_.Pt(xPt), y, text); }
  int Pt(double points) const { return job_.Pt(points); }

  void Heading() {
    const int width = job_.PageWidth();
    Font(14, true);
    const std::string title =
        job_.SortReport() ? "Bulk Mail Sort Report" : "Zip Code Verification Report";
    c_.TextOut((width - c_.TextWidth(title)) / 2 + Pt(18), Pt(36), title);

    c_.SetPenWidth(Pt(2));
    c_.RoundRect(Pt(36), Pt(34), Pt(180), Pt(79), Pt(12), Pt(12));
    c_.SetPenWidth(1);
    // Without its picture the logo keeps its frame and texts.
    const std::string stamp = StampPath(src_.dataDir);
    if (BitmapReadable(stamp)) c_.StretchDraw(Pt(52), Pt(41), Pt(84), Pt(73), stamp);
    Font(4);
    Text(86, Pt(70), "TM");
    Font(12, true);
    Text(108, Pt(41), "Cor");
    Text(115, Pt(56), "vant");

    Font(12, false, true);
    const std::string today = job_.Today();
    c_.TextOut((width - c_.TextWidth(today)) / 2 + Pt(10), Pt(54), today);

    Font(12, true);
    Text(36, Pt(99), "Rejected Zip Codes Information:");
    Font(10);
    const auto& memo = ReportMemo1();
    for (std::size_t i = 0; i < memo.size(); ++i) {
      Text(54, Pt(118 + 12.0 * static_cast<double>(i)), memo[i]);
    }
  }

  void PostageSection() {
    const Postage p = ComputePostage(src_.sort, src_.pieces, src_.settings);
    Font(12);
    Text(54, Pt(189),
         "Pieces rejected (not counted in Postage Cost Information below):  " +
             IntToStr(src_.pieces.piecesRejected));
    Font(12, true);
    Text(36, Pt(216), "Postage Form Information:");
    Font(10);
    Text(54, Pt(235), p.formLine);
    Font(12);
    int y = Pt(253);
    Text(54, y, "Processing Category:  " + p.processingCategory);
    Text(54, y += Pt(14), "Prepared Under DMM:  " + p.preparedUnder);
    Text(54, y += Pt(14), "If Sacking, Based On:  " + p.sackingBasis);
    Text(54, y += Pt(14), "Total Pieces: " + IntToStr(p.pieces));
    const bool partD = p.partText[0] == 'D';
    if (partD) Text(54, y += Pt(14), "Total Weight: " + p.totalWeight);
    Text(54, y += Pt(20), "Postage Computation - Enter on back of form in Part " + p.partText);
    Text(54, y += Pt(14),
         "(The chart below includes only those discount categories that pertain to this type of "
         "mailing.)");
    y += Pt(28);
    Text(72, y, "Entry");
    Text(162, y, "Presort/");
    y += Pt(14);
    Text(72, y, "Discount");
    Text(162, y, "Automation");
    Text(324, y, "Net");
    Text(396, y, "Count");
    y += Pt(14);
    Text(72, y, "(If Any)");
    Text(162, y, "Discounts");
    Text(324, y, "Rate");
    Text(396, y, "(Pcs/Lbs)");
    Text(495, y, "Charge");
    y += Pt(22);
    c_.MoveTo(Pt(54), y);
    c_.LineTo(Pt(540), y);

    for (const PostageLine& line : p.lines) RateLine(line);

    y = c_.PenPos().y + Pt(10);
    c_.MoveTo(Pt(54), y);
    c_.LineTo(Pt(540), y);
    y += Pt(6);
    Text(72, y, std::string("Total - Part ") + p.partText[0] + " (Carry to front of form.)");
    Money(y, p.total);

    if (partD) {
      y += Pt(14);
      const bool regular = RegularRates(src_.settings);
      Text(72, y,
           std::string("\"Applicable rate for each piece\" if using form ") +
               (regular ? "3602-PR: " : "3602-PN: ") + p.applicableRate);
      y += Pt(20);
      Font(10);
      const auto& memo = ReportMemo2();
      for (std::size_t i = 0; i < memo.size(); ++i) {
        Text(72, y + Pt(12.0 * static_cast<double>(i)), memo[i]);
      }
      y += Pt(22);
      Font(12);
    } else if (IsFlats(src_.sort.mailCode)) {
      y += Pt(28);
      Font(12, true);
      Text(36, y, "General Instructions for Preparing Sacks and Packages:");
      y += Pt(20);
      Font(10);
      const auto& memo = ReportMemo3();
      for (std::size_t i = 0; i < memo.size(); ++i) {
        Text(54, y + Pt(12.0 * static_cast<double>(i)), memo[i]);
      }
      y += Pt(12.0 * static_cast<double>(memo.size()));
      Font(12);
    }
    c_.MoveTo(Pt(54), y);
  }

  // One chart line; its entry opens a group 8 pt below the line before.
  void RateLine(const PostageLine& line) {
    const Point at = c_.PenPos();
    int y = at.y;
    if (!line.continued) {
      y += Pt(8);
      Text(72, y, line.entry);
    }
    Text(162, y, line.kind);
    Text(324, y, line.rateText);
    c_.TextOut(Pt(441) - c_.TextWidth(line.quantityText), y, line.quantityText);
    Money(y, line.charge);
    c_.MoveTo(at.x, y + Pt(14));
  }

  // Money with its whole part ending at 513 pt, so the points line up.
  void Money(int y, float amount) {
    const std::string text = FormatMoney(static_cast<double>(amount), 2);
    const std::string whole = text.substr(0, text.find('.'));
    c_.TextOut(Pt(513) - c_.TextWidth(whole), y, text);
  }

  PrintJob& job_;
  const ReportSources& src_;
  Canvas& c_;
};

}  // namespace

void PrintSummaryPage(PrintJob& job, const ReportSources& src) { SummaryPage(job, src).Draw(); }

}  // namespace corvant
