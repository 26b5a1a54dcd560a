#pragma once

#include <string>
#include <vector>

#include "common/canvas.h"

namespace corvant {

// A canvas that writes one text line per drawing call, with fixed font metrics, so tests can
// assert exact positions. A character is half the font's pixel height wide; the font's pixel
// height is Round(size x resolution / 72).
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 200, int height = 200, int resolution = 96)
      : width_(width), height_(height), resolution_(resolution) {}

  void SetSize(int width, int height) { width_ = width, height_ = height; }
  void SetResolution(int resolution) { resolution_ = resolution; }
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // Adds a line of the caller's own to the log (page and document boundaries).
  void Note(const std::string& line) { log_.push_back(line); }
  // The log lines that start with prefix.
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Resolution() const override { return resolution_; }
  void SetFont(const FontDesc& font) override;
  const FontDesc& Font() const override { return font_; }
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  Point PenPos() const override { return pen_; }
  void SetPenWidth(int width) override;
  void SetPenColor(Rgb color) override;
  void SetBrushColor(Rgb color) override;
  void SetBrushStyle(BrushStyle style) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) override;
  void Polygon(const std::vector<Point>& points) override;
  void StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) override;

 private:
  int FontPixelHeight() const;
  int width_, height_, resolution_;
  FontDesc font_;
  Point pen_;
  std::vector<std::string> log_;
};

// A printer whose pages are recorded on one RecordingCanvas; page breaks and document
// boundaries are log lines too ("BeginDoc", "NewPage", "EndDoc", "Abort").
class RecordingPrinter : public Printer {
 public:
  RecordingPrinter(int pageWidth = 2550, int pageHeight = 3300, int resolution = 300)
      : canvas_(pageWidth, pageHeight, resolution) {}
  RecordingCanvas& Recording() { return canvas_; }
  const RecordingCanvas& Recording() const { return canvas_; }
  int Documents() const { return documents_; }
  int Pages() const { return pages_; }

  void SetDocTitle(const std::string& title) override { canvas_.Note("Title " + title); }
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  int PageWidth() const override { return canvas_.Width(); }
  int PageHeight() const override { return canvas_.Height(); }
  int Resolution() const override { return canvas_.Resolution(); }
  std::vector<std::string> FontNames() const override;
  Canvas& GetCanvas() override { return canvas_; }

 private:
  RecordingCanvas canvas_;
  int documents_ = 0;
  int pages_ = 0;
};

}  // namespace corvant
