/*
 * Implements the recording canvas and printer. Each drawing call appends one text line built from
 * Pt and Color, and the calls that move the pen also keep its position so PenPos can answer. Text
 * metrics depend only on the font size and the resolution. The printer counts documents and pages
 * and notes their boundaries on its single canvas, so one log holds every page in order.
 */
#include "common/testing/recording_canvas.h"

#include "common/convert.h"

namespace corvant {

namespace {
// Written as "x,y" with no blank, such as "3,-4"; blanks separate the points within a line.
std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string Color(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
}  // namespace

std::vector<std::string> RecordingCanvas::LinesStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& l : log_) {
    // rfind with position 0 can only match at the start of the line, so this is a prefix test; an
    // empty prefix matches every line.
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  }
  return out;
}

int RecordingCanvas::FontPixelHeight() const {
  // 12 pt at 96 dpi gives 16 pixels, and at 300 dpi gives 50.
  return static_cast<int>(Round(font_.sizePt * resolution_ / 72.0));
}

void RecordingCanvas::SetFont(const FontDesc& font) {
  font_ = font;
  log_.push_back("Font " + font.name + " " + std::to_string(font.sizePt) +
                 (font.bold ? " bold" : "") + (font.italic ? " italic" : "") +
                 (font.underline ? " underline" : ""));
}

int RecordingCanvas::TextWidth(const std::string& text) {
  // Counts bytes. "ABC" at a height of 16 gives 3 * 8 = 24. The integer halving drops half a pixel
  // for an odd height: 15 gives 7 per character.
  return static_cast<int>(text.size()) * (FontPixelHeight() / 2);
}

int RecordingCanvas::TextHeight(const std::string&) { return FontPixelHeight(); }

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  log_.push_back("TextOut " + Pt(x, y) + " " + text);
  // Leaves the pen at the right end of the text, on the same y.
  pen_ = Point{x + TextWidth(text), y};
}

void RecordingCanvas::MoveTo(int x, int y) {
  log_.push_back("MoveTo " + Pt(x, y));
  pen_ = Point{x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
  log_.push_back("LineTo " + Pt(x, y));
  pen_ = Point{x, y};
}

void RecordingCanvas::SetPenWidth(int width) {
  log_.push_back("PenWidth " + std::to_string(width));
}

void RecordingCanvas::SetPenColor(Rgb color) { log_.push_back("PenColor " + Color(color)); }

void RecordingCanvas::SetBrushColor(Rgb color) { log_.push_back("BrushColor " + Color(color)); }

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
  // Any style other than Solid or Clear is logged as "bdiagonal".
  const char* name = style == BrushStyle::Solid   ? "solid"
                     : style == BrushStyle::Clear ? "clear"
                                                  : "bdiagonal";
  log_.push_back(std::string("BrushStyle ") + name);
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  log_.push_back("Rectangle " + Pt(x1, y1) + " " + Pt(x2, y2));
}

void RecordingCanvas::FillRect(int x1, int y1, int x2, int y2) {
  log_.push_back("FillRect " + Pt(x1, y1) + " " + Pt(x2, y2));
}

void RecordingCanvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
  log_.push_back("RoundRect " + Pt(x1, y1) + " " + Pt(x2, y2) + " " + Pt(ellipseW, ellipseH));
}

void RecordingCanvas::Polygon(const std::vector<Point>& points) {
  std::string line = "Polygon";
  for (const auto& p : points) {
    line += ' ';
    line += Pt(p.x, p.y);
  }
  log_.push_back(line);
}

void RecordingCanvas::StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) {
  log_.push_back("StretchDraw " + Pt(x1, y1) + " " + Pt(x2, y2) + " " + bitmapPath);
}

void RecordingPrinter::BeginDoc() {
  ++documents_;
  // BeginDoc counts the first page itself, so Pages is the number of BeginDoc calls plus the
  // number of NewPage calls, summed over all documents.
  ++pages_;
  canvas_.Note("BeginDoc");
}

void RecordingPrinter::NewPage() {
  ++pages_;
  canvas_.Note("NewPage");
}

// Neither EndDoc nor Abort changes a counter.
void RecordingPrinter::EndDoc() { canvas_.Note("EndDoc"); }

void RecordingPrinter::Abort() { canvas_.Note("Abort"); }

std::vector<std::string> RecordingPrinter::FontNames() const {
  return {"Arial", "Courier New", "Times New Roman"};
}

}  // namespace corvant
