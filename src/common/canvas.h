#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvant {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kLightYellow{255, 255, 128};
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kPink{255, 180, 180};

enum class BrushStyle { Solid, Clear, BDiagonal };

struct FontDesc {
  std::string name = "Arial";
  int sizePt = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontDesc&) const = default;
};

// A drawing surface in device pixels: paper, a PDF page, a picture on the screen or a test log.
// Shapes are outlined with the pen and filled with the brush, as the program's drawing code
// expects; a rectangle from (x1, y1) to (x2, y2) covers x1..x2-1 and y1..y2-1.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Pixels per inch of the surface (the printer's resolution; 96 for a screen picture).
  virtual int Resolution() const = 0;

  virtual void SetFont(const FontDesc& font) = 0;
  virtual const FontDesc& Font() const = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // Draws text with its top left corner at (x, y); the pen moves to the text's end.
  virtual void TextOut(int x, int y, const std::string& text) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual Point PenPos() const = 0;

  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenColor(Rgb color) = 0;
  virtual void SetBrushColor(Rgb color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;

  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Fills the rectangle with the brush, without outline.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  virtual void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) = 0;
  virtual void Polygon(const std::vector<Point>& points) = 0;
  // A bitmap file (BMP) stretched into the rectangle.
  virtual void StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) = 0;
};

// A print job's target: a sequence of pages drawn on one canvas.
class Printer {
 public:
  virtual ~Printer() = default;
  // The document's name in the print queue or the PDF; set before BeginDoc.
  virtual void SetDocTitle(const std::string& title) { (void)title; }
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // Ends the document, dropping what was not yet sent where the device allows it.
  virtual void Abort() = 0;
  virtual int PageWidth() const = 0;   // pixels
  virtual int PageHeight() const = 0;  // pixels
  virtual int Resolution() const = 0;  // pixels per inch
  virtual std::vector<std::string> FontNames() const = 0;
  virtual Canvas& GetCanvas() = 0;
};

}  // namespace corvant
