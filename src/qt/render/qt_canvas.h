#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>
#include <optional>
#include <string>

#include "common/canvas.h"

namespace corvant {

// The Canvas on a QPainter: the same drawing code paints a QImage, a QPrinter page or a
// QPdfWriter page. The canvas keeps its own pen, brush and font and hands them to the painter
// with each call, so the painter may be ended and begun again (a new page, a snapshot) without
// losing them. Rectangles follow the drawing code's rule: (x1, y1) to (x2, y2) covers
// x1..x2-1 and y1..y2-1. Font sizes are points at the canvas's resolution.
class QtCanvas : public Canvas {
 public:
  QtCanvas(QPainter& painter, int width, int height, int resolution);

  // Draws on another painter from now on (the printer's painter after a restart).
  void SetPainter(QPainter& painter) {
    painter_ = &painter;
    metrics_.reset();
  }
  void SetSize(int width, int height) { width_ = width, height_ = height; }
  void SetResolution(int resolution) {
    resolution_ = resolution;
    metrics_.reset();
  }
  QPainter& Painter() { return *painter_; }
  // The Qt font the canvas draws with now.
  QFont QtFont() const;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Resolution() const override { return resolution_; }
  void SetFont(const FontDesc& font) override {
    if (font == font_) return;
    font_ = font;
    metrics_.reset();
  }
  const FontDesc& Font() const override { return font_; }
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;
  void MoveTo(int x, int y) override { pen_ = Point{x, y}; }
  void LineTo(int x, int y) override;
  Point PenPos() const override { return pen_; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  void SetPenColor(Rgb color) override { penColor_ = color; }
  void SetBrushColor(Rgb color) override { brushColor_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) override;
  void Polygon(const std::vector<Point>& points) override;
  void StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) override;

 protected:
  // For canvases that own their painter and bind it once it exists.
  QtCanvas(int width, int height, int resolution);
  void Bind(QPainter& painter) { painter_ = &painter; }

 private:
  // The font and its metrics on the painter's device, worked out once per font: reports measure
  // and write thousands of texts in a few fonts.
  const QFontMetrics& Metrics();
  void UseShapeTools();
  QRect ShapeRect(int x1, int y1, int x2, int y2) const;

  QPainter* painter_ = nullptr;
  int width_, height_, resolution_;
  FontDesc font_;
  Point pen_;
  int penWidth_ = 1;
  Rgb penColor_ = kBlack;
  Rgb brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::map<std::string, QImage> bitmaps_;
  std::optional<QFont> qfont_;
  std::optional<QFontMetrics> metrics_;
};

// A picture on the screen: a QImage with its own painter (the progress pictures, previews).
class ImageCanvas : public QtCanvas {
 public:
  ImageCanvas(int width, int height, int resolution = 96);
  ~ImageCanvas() override;
  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  // A copy of what has been drawn so far.
  QImage Snapshot() const { return image_.copy(); }

 private:
  QImage image_;
  QPainter painter_;
};

}  // namespace corvant
