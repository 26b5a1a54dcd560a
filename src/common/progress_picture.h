#pragma once

#include <string>

#include "common/ui.h"

namespace corvant {

// The progress picture in the main window: the job picture, the pass sticker and the stack of
// letters that turn into trays in five steps.
void ClearProgressPicture(ProgressView& view);
void DrawDocumentPicture(ProgressView& view);
void ShowPassLetter(ProgressView& view, const std::string& text, Rgb color);
// Redraws the step picture with n letters (5 down to 0) and 5 - n trays, then lets pending
// window messages through.
void DrawProgressSteps(Ui& ui, int n);

// A point in percent of a picture's size, in pixels (halves round to even).
Point PercentPoint(const Canvas& canvas, int xPercent, int yPercent);

// Paces DrawProgressSteps over a job of total units: Start() draws five letters; Advance(u)
// after unit u of total draws every step that is due, so the last unit leaves no letter.
class ProgressPacer {
 public:
  ProgressPacer(Ui& ui, long long total) : ui_(ui), total_(total) {}
  void Start();
  void Advance(long long u);
  // Draws every step still due, so the picture ends with no letter (also for an empty job).
  void Finish();
  int Step() const { return step_; }

 private:
  Ui& ui_;
  long long total_;
  int step_ = 1;
};

// The reader's and the sort key file's picture: the captions and the document picture, all
// shown (the pacer's Start() then draws the five letters).
void ShowDocumentJob(Ui& ui, const std::string& top, const std::string& bottom);
// Hides every progress control (after a run).
void HideProgressPicture(ProgressView& view);

}  // namespace corvant
