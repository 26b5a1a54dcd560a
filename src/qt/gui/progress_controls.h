#pragma once

#include <QLabel>
#include <QWidget>

#include "common/ui.h"
#include "qt/render/qt_canvas.h"

namespace corvant {

// The main window's progress controls (Image1, Stckr, TopLabel, BottomLabel, Image2), placed
// on a parent widget and hidden until a run shows them. The pictures are drawn on image
// canvases and shown by Update().
class ProgressControls : public ProgressView {
 public:
  explicit ProgressControls(QWidget* parent);

  Canvas& JobImage() override { return image1Canvas_; }
  Canvas& StepImage() override { return image2Canvas_; }
  void SetTopLabel(const std::string& text) override;
  void SetBottomLabel(const std::string& text) override;
  void SetSticker(const std::string& text) override;
  void SetVisible(ProgressPart part, bool visible) override;
  void Update() override;

  QLabel* Control(ProgressPart part) const;

 private:
  ImageCanvas image1Canvas_, image2Canvas_;
  QLabel* image1_;
  QLabel* stckr_;
  QLabel* topLabel_;
  QLabel* bottomLabel_;
  QLabel* image2_;
};

}  // namespace corvant
