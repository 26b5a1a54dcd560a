/*
 * Draws the progress picture on the two canvases of a ProgressView: the job image holds the
 * document outline and the pass sticker, and the step image holds the letters that turn into
 * trays. Each drawing function sets the pen and brush it needs and ends with Update so the view
 * repaints. DrawProgressSteps also calls ProcessEvents. ProgressPacer keeps the current step, from
 * 1 to 6, and redraws the step image once for every step that the units done make due.
 */
#include "common/progress_picture.h"

#include "common/convert.h"

namespace corvant {

// The percent is multiplied by the size before dividing by 100.0, so the fraction survives until
// Round: 25 percent of a 200-pixel width gives 50.
Point PercentPoint(const Canvas& canvas, int xPercent, int yPercent) {
  return Point{static_cast<int>(Round(xPercent * canvas.Width() / 100.0)),
               static_cast<int>(Round(yPercent * canvas.Height() / 100.0))};
}

void ClearProgressPicture(ProgressView& view) {
  Canvas& c = view.JobImage();
  c.SetPenColor(kButtonFace);
  c.SetBrushColor(kButtonFace);
  c.SetBrushStyle(BrushStyle::Solid);
  // Erases the whole image with the button face colour; the brush is then set back to black for
  // the drawing that follows.
  c.Rectangle(0, 0, c.Width(), c.Height());
  c.SetBrushColor(kBlack);
  view.Update();
}

void DrawDocumentPicture(ProgressView& view) {
  Canvas& c = view.JobImage();
  auto p = [&](int x, int y) { return PercentPoint(c, x, y); };
  c.SetPenColor(kWhite);
  c.SetPenWidth(1);
  // The folded corner is drawn in white with a thin pen, then the page outline in light yellow at
  // width 2, and the pen width is put back to 1.
  c.Polygon({p(60, 10), p(60, 30), p(80, 30), p(60, 10)});
  c.SetPenColor(kLightYellow);
  c.SetPenWidth(2);
  c.Polygon({p(20, 10), p(60, 10), p(60, 30), p(80, 30), p(80, 90), p(20, 90), p(20, 10)});
  c.SetPenWidth(1);
  view.Update();
}

void ShowPassLetter(ProgressView& view, const std::string& text, Rgb color) {
  Canvas& c = view.JobImage();
  auto rects = [&] {
    Point a = PercentPoint(c, 25, 25), b = PercentPoint(c, 75, 75);
    Point e = PercentPoint(c, 25, 70);
    c.RoundRect(a.x, a.y, b.x, b.y, e.x, e.y);
    a = PercentPoint(c, 13, 32);
    b = PercentPoint(c, 87, 68);
    e = PercentPoint(c, 80, 40);
    c.RoundRect(a.x, a.y, b.x, b.y, e.x, e.y);
  };
  // The two rounded rectangles are drawn twice with the back-diagonal brush, first with a white
  // pen and then with the pass colour over them; the brush goes back to solid afterwards.
  c.SetBrushStyle(BrushStyle::BDiagonal);
  c.SetPenColor(kWhite);
  rects();
  c.SetPenColor(color);
  rects();
  c.SetBrushStyle(BrushStyle::Solid);
  view.SetSticker(text);
  view.SetVisible(ProgressPart::Stckr, true);
  view.Update();
}

void DrawProgressSteps(Ui& ui, int n) {
  ProgressView& view = ui.Progress();
  Canvas& c = view.StepImage();
  // The step image is hidden while it is redrawn and shown again once the new picture is complete.
  view.SetVisible(ProgressPart::Image2, false);
  c.SetPenColor(kButtonFace);
  c.SetBrushColor(kButtonFace);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Rectangle(0, 0, c.Width(), c.Height());
  c.SetBrushColor(kBlack);
  c.SetPenColor(kWhite);
  // Draws 5 - n trays: none for n = 5, five for n = 0. Each one sits 9 pixels left of and 9 below
  // the one before, starting at b = 36, so the first polygon starts at (54, 77).
  for (int i = 0; i <= 4 - n; ++i) {
    const int b = 36 - 9 * i;
    c.Polygon({{90 - b, 41 + b}, {165 - b, 84 + b}, {148 - b, 115 + b}, {73 - b, 71 + b}});
    c.MoveTo(73 - b, 71 + b);
    c.LineTo(83 - b, 66 + b);
    c.LineTo(148 - b, 105 + b);
    c.LineTo(148 - b, 115 + b);
  }
  // Draws n letters, each 9 pixels left of and 8 below the one before; the second letter's outline
  // is (70, 30) to (157, 65).
  for (int i = 0; i < n; ++i) {
    const int dx = -9 * i, dy = 8 * i;
    c.Rectangle(79 + dx, 22 + dy, 166 + dx, 57 + dy);
    c.MoveTo(85 + dx, 27 + dy);
    c.LineTo(98 + dx, 27 + dy);
    c.MoveTo(85 + dx, 31 + dy);
    c.LineTo(98 + dx, 31 + dy);
    c.Rectangle(153 + dx, 27 + dy, 159 + dx, 33 + dy);
    c.Rectangle(123 + dx, 39 + dy, 149 + dx, 48 + dy);
  }
  view.SetVisible(ProgressPart::Image2, true);
  view.Update();
  ui.ProcessEvents();
}

void ProgressPacer::Start() {
  step_ = 1;
  // Step 1 is five letters.
  DrawProgressSteps(ui_, 5);
}

// With total 10, u = 2 satisfies 1 * 10 <= 10, so step 2 draws four letters, while 2 * 10 <= 10
// fails. A jump to u = 10 advances step by step up to 6, which leaves no letters. A total of 0 or
// less draws nothing here, and Finish then completes the picture.
void ProgressPacer::Advance(long long u) {
  if (total_ <= 0) return;
  // s <= (u / U) * 5, compared exactly in integers.
  while (step_ < 6 && static_cast<long long>(step_) * total_ <= u * 5) {
    ++step_;
    DrawProgressSteps(ui_, 6 - step_);
  }
}

void ProgressPacer::Finish() {
  // Every missing step is drawn in turn, and each redraw lets window messages through.
  while (step_ < 6) {
    ++step_;
    DrawProgressSteps(ui_, 6 - step_);
  }
}

// The captions are set and the document drawn before the three parts are made visible.
void ShowDocumentJob(Ui& ui, const std::string& top, const std::string& bottom) {
  ProgressView& view = ui.Progress();
  view.SetTopLabel(top);
  view.SetBottomLabel(bottom);
  DrawDocumentPicture(view);
  view.SetVisible(ProgressPart::TopLabel, true);
  view.SetVisible(ProgressPart::Image1, true);
  view.SetVisible(ProgressPart::BottomLabel, true);
}

void HideProgressPicture(ProgressView& view) {
  // The step image is hidden as well, along with the job picture, the sticker and both captions.
  for (auto part : {ProgressPart::Image1, ProgressPart::Stckr, ProgressPart::TopLabel,
                    ProgressPart::BottomLabel, ProgressPart::Image2}) {
    view.SetVisible(part, false);
  }
}

}  // namespace corvant
