#include "print/report.h"

#include <vector>

#include "common/convert.h"
#include "print/report_sections.h"

namespace corvant {

namespace {

const char* SectionHeading(MailCode mailCode) {
  if (IsFlats(mailCode)) {
    return "Specific Sacking and Packaging Instructions for this Mailing:";
  }
  if (IsAutomationLetters(mailCode)) {
    return "Specific Traying and Grouping Instructions for this Mailing:";
  }
  return "Specific Traying and Packaging Instructions for this Mailing:";
}

// The body of the sort report: every tray or sack, its packages or groups and their zip codes.
class InstructionsWalk {
 public:
  InstructionsWalk(PrintJob& job, const ReportSources& src)
      : job_(job), src_(src), canvas_(job.GetCanvas()) {
    // The containers of each receptacle and the zip rows of each container, in table order, so
    // the walk visits them as a pass over the whole tables would without rereading them.
    const SortTables& sort = src.sort;
    containersOf_.resize(sort.outputs.size());
    rowsOf_.resize(sort.containers.size());
    for (std::size_t c = 1; c < sort.containers.size(); ++c) {
      const int k = sort.containers[c].output;
      if (k > 0 && static_cast<std::size_t>(k) < containersOf_.size()) {
        containersOf_[static_cast<std::size_t>(k)].push_back(static_cast<int>(c));
      }
    }
    for (std::size_t r = 1; r < sort.zipRows.size(); ++r) {
      const int c = sort.zipRows[r].container;
      if (c > 0 && static_cast<std::size_t>(c) < rowsOf_.size()) {
        rowsOf_[static_cast<std::size_t>(c)].push_back(static_cast<int>(r));
      }
    }
  }

  void Run() {
    FontDesc font{"Arial", 12, true};
    canvas_.SetFont(font);
    y_ = canvas_.PenPos().y;
    canvas_.TextOut(job_.Pt(36), y_, SectionHeading(src_.sort.mailCode));
    canvas_.MoveTo(0, y_ + job_.Pt(28));
    font.bold = false;
    canvas_.SetFont(font);
    const int outputs = static_cast<int>(src_.sort.outputs.size());
    for (int k = 1; k < outputs && !job_.Stopped(); ++k) Receptacle(k);
  }

 private:
  void Receptacle(int k) {
    const ContainerNoun noun = PrintReceptacleInstructions(job_, src_, k);
    zipColumn_ = 1;
    for (int c : containersOf_[static_cast<std::size_t>(k)]) {
      if (job_.Stopped()) return;
      PrintContainerInstructions(job_, src_, c, noun);
      if (noun != ContainerNoun::None) zipColumn_ = 1;
      for (int r : rowsOf_[static_cast<std::size_t>(c)]) {
        if (job_.Stopped()) break;
        ZipEntry(r);
        ++zipColumn_;
        if (zipColumn_ > 4) {
          // A full line: the next one needs room for itself and a little more.
          job_.MakeRoom(canvas_.PenPos().y, job_.Pt(36), "sort");
          zipColumn_ = 1;
          canvas_.MoveTo(0, canvas_.PenPos().y + job_.Pt(14));
        }
      }
      y_ = canvas_.PenPos().y;
      if (noun != ContainerNoun::None) CloseZipLines();
    }
    // Without package or group blocks the zip codes of all containers run on in one grid,
    // closed once after the last container.
    if (noun == ContainerNoun::None && !job_.Stopped()) CloseZipLines();
  }

  void CloseZipLines() { canvas_.MoveTo(0, y_ + job_.Pt(zipColumn_ != 1 ? 20 : 6)); }

  void ZipEntry(int r) {
    const ZipRow& row = src_.sort.zipRows[static_cast<std::size_t>(r)];
    std::string text = ZeroPad(row.zip, 5) + "  " + IntToStr(row.count) + " piece";
    if (row.count > 1) text += "s";
    const int x = job_.Pt(72) + ((job_.PageWidth() - job_.Pt(72)) / 4) * (zipColumn_ - 1);
    if (canvas_.Font().sizePt != 12) {
      FontDesc font = canvas_.Font();
      font.sizePt = 12;
      canvas_.SetFont(font);
    }
    canvas_.TextOut(x, canvas_.PenPos().y, text);
  }

  PrintJob& job_;
  const ReportSources& src_;
  Canvas& canvas_;
  std::vector<std::vector<int>> containersOf_;
  std::vector<std::vector<int>> rowsOf_;
  int zipColumn_ = 1;  // ZipColumn
  int y_ = 0;          // the y last read
};

void SortReportContent(PrintJob& job, const ReportSources& src) {
  if (job.FirstPageInRange()) PrintSummaryPage(job, src);
  job.StartPageTwo("sort");
  InstructionsWalk(job, src).Run();
  if (!job.Stopped() && SettingChecked(src.settings.prefs, prefs::kReport)) {
    PrintRejectedZips(job, src);
  }
}

void VerificationReportContent(PrintJob& job, const ReportSources& src) {
  if (job.FirstPageInRange()) {
    PrintSummaryPage(job, src);
  } else {
    // Where the summary page would have ended, so the pages break as in a full printout.
    job.GetCanvas().MoveTo(job.Pt(kSummaryEndX), job.Pt(kSummaryEndY));
  }
  if (!job.Stopped()) PrintRejectedZips(job, src);
}

}  // namespace

bool PrintReport(PrintJob& job, const ReportSources& src, bool sortReport) {
  job.mailCode = src.sort.mailCode;
  const PrintJobKind kind{sortReport ? "Corvant Sort Report" : "Corvant Verification Report", 1,
                          true, sortReport};
  return job.Run(kind, [&] {
    if (sortReport) {
      SortReportContent(job, src);
    } else {
      VerificationReportContent(job, src);
    }
  });
}

}  // namespace corvant
