#pragma once

#include <functional>
#include <string>

#include "common/canvas.h"
#include "common/ui.h"

namespace corvant {

// Today's date in the system's short date format.
std::string SystemShortDate();

// What a printout asks of the job frame.
struct PrintJobKind {
  std::string title;        // document title; empty sets none
  int startPageNumber = 1;  // PageNumber when a copy starts
  bool pageRange = true;    // false: no page range in the dialog, only copies reset after
};

// One print job: the dialog, the copies, the page header and page breaks, and the job state
// that the printouts read and write while they lay out their pages. Positions are points
// turned into printer pixels by Pt().
class PrintJob {
 public:
  PrintJob(Ui& ui, Printer& printer, PrintDialogSettings& dialog);

  // Replaces the clock that dates the running header (tests pin it).
  void SetDateSource(std::function<std::string()> today) { today_ = std::move(today); }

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

  // n points in printer pixels: Round(n x PtScale), halves to even.
  int Pt(double points) const;

  Canvas& GetCanvas() { return printer_.GetCanvas(); }
  Printer& GetPrinter() { return printer_; }
  Ui& GetUi() { return ui_; }
  const PrintDialogSettings& Dialog() const { return dialog_; }

  // The job state shared by the printouts.
  int pageNumber = 0;          // PageNumber
  bool printOn = false;        // PrintOn
  bool stopPrint = false;      // StopPrint
  bool cancelPressed = false;  // CancelPressed
  float ptScale = 1.0f;        // PtScale
  bool sortReport = false;     // SortReport
  std::string mailCode;        // chooses the label pages' title

 private:
  Ui& ui_;
  Printer& printer_;
  PrintDialogSettings& dialog_;
  std::function<std::string()> today_;
};

inline constexpr int kMaxPrintPage = 9999;

}  // namespace corvant
