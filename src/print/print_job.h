#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/canvas.h"
#include "common/mail_codes.h"
#include "common/ui.h"

namespace corvant {

// Today's date in the system's short date format.
std::string SystemShortDate();

// What a printout asks of the job frame.
struct PrintJobKind {
  std::string title;        // document title; empty sets none
  int startPageNumber = 1;  // PageNumber when a copy starts
  bool pageRange = true;    // false: no page range in the dialog, only copies reset after
  bool sortReport = false;  // the sort report (not the verification report or another printout)
};

// One print job: the dialog, the copies, the page header and page breaks, and the page state
// (page number, page range, stop) that the printouts lay out their pages against. Positions are
// points turned into printer pixels by Pt().
//
// Printouts draw only on GetCanvas(). That canvas measures and moves at all times but drops
// every drawing call while the page being laid out lies before the chosen range or after the
// job was stopped (range exhausted or Cancel), so pages outside the range are laid out in full,
// with the same breaks and numbers, and never reach the paper. Outside Run nothing is drawn.
class PrintJob {
 public:
  PrintJob(Ui& ui, Printer& printer, PrintDialogSettings& dialog);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Replaces the clock that dates the running header and the printouts (tests pin it).
  void SetDateSource(std::function<std::string()> today) { today_ = std::move(today); }
  // Today's date as the printouts show it.
  std::string Today() const { return today_(); }

  // The job skeleton: runs the print dialog, then for every copy one document whose pages
  // content() lays out. Returns false when the dialog was cancelled. The dialog is reset
  // afterwards in every case.
  bool Run(const PrintJobKind& kind, const std::function<void()>& content);

  // Starts the next page with its running header (kind "sort", "sacks" or a title text).
  void PageHeader(const std::string& kind);
  // The page-break rule before a block of the given height at y (pixels): starts the next page
  // when the block does not fit, or ends the copy when the range is exhausted. Returns true
  // when the block may be laid out.
  bool MakeRoom(int y, int height, const std::string& kind);

  // A first page without running header (the report's summary page, a chart's titled page):
  // the "Printing" window shows page 1 and pending messages are let through.
  void AnnounceFirstPage();
  // True when the chosen range includes page 1.
  bool FirstPageInRange() const { return dialog_.fromPage < 2; }
  // After a one-page first part that counts as page 1 whether drawn or not: the body starts on
  // page 2 with the running header of kind, or the copy ends when the range ends at page 1.
  void StartPageTwo(const std::string& kind);

  // n points in printer pixels: Round(n x PtScale), halves to even.
  int Pt(double points) const;

  // The canvas of the current page (see above).
  Canvas& GetCanvas();
  int PageWidth() const { return printer_.PageWidth(); }
  int PageHeight() const { return printer_.PageHeight(); }

  // The job state, read only.
  int PageNumber() const { return pageNumber_; }
  bool Stopped() const { return stopPrint_; }  // range exhausted or cancelled: lay out no more
  bool Drawing() const { return printOn_ && !stopPrint_; }
  float PtScale() const { return ptScale_; }
  bool SortReport() const { return sortReport_; }

  MailCode mailCode = MailCode::kRnal;  // chooses the label pages' title

 private:
  class PageCanvas;

  Ui& ui_;
  Printer& printer_;
  PrintDialogSettings& dialog_;
  std::function<std::string()> today_;
  std::unique_ptr<PageCanvas> canvas_;

  int pageNumber_ = 0;          // PageNumber
  bool printOn_ = false;        // PrintOn
  bool stopPrint_ = false;      // StopPrint
  bool cancelPressed_ = false;  // CancelPressed
  float ptScale_ = 1.0f;        // PtScale
  bool sortReport_ = false;     // SortReport
};

inline constexpr int kMaxPrintPage = 9999;

}  // namespace corvant
