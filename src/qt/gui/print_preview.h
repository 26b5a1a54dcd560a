#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "qt/render/qt_canvas.h"

class QAction;
class QPrinter;
class QWidget;

namespace corvant {

class TMainWindow;

// "Preview Before Printing": the user's choice, kept in the program's user settings (QSettings
// "Corvant"/"Corvant"), that every printout of the desktop program is first shown page by page.
bool PreviewBeforePrinting();
void SetPreviewBeforePrinting(bool preview);

// The pages of a printout as the drawing code laid them out: every canvas call of every page in
// order, measured as the target printer measures. Each page starts with the pen, brush and font
// that the page before left, so any page can be drawn again without the ones before it.
class PageRecordingCanvas : public Canvas {
 public:
  using Call = std::function<void(Canvas&)>;
  using Page = std::vector<Call>;

  PageRecordingCanvas();
  ~PageRecordingCanvas() override;

  // Forgets the pages and lays out new ones of the given size in pixels at resolution.
  void Start(int width, int height, int resolution);
  // Ends the current page and begins the next one.
  void NextPage();
  const std::vector<Page>& Pages() const { return pages_; }
  // Draws page (0-based) on canvas.
  void DrawPage(std::size_t page, Canvas& canvas) const;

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
  void Record(Call call);

  int width_ = 0, height_ = 0, resolution_ = 72;
  FontDesc font_;
  Point pen_;
  int penWidth_ = 1;
  Rgb penColor_ = kBlack;
  Rgb brushColor_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  // Measures texts in the fonts of the target's resolution.
  std::unique_ptr<ImageCanvas> measure_;
  std::vector<Page> pages_;
};

// The desktop printer when the preview is chosen: the job lays out its pages for the program's
// printer, and at the end of the document they are shown in a QPrintPreviewDialog, page by page.
// Its print button prints them on the printer with the range and the copies chosen there (each
// copy a document of its own); closing it prints nothing.
class PreviewPrinter : public Printer {
 public:
  // beforePreview runs when the pages are laid out, just before the preview shows (it closes the
  // "Printing" window, whose Cancel no longer has anything to stop).
  PreviewPrinter(QPrinter& printer, QWidget* parent, std::function<void()> beforePreview = {});
  ~PreviewPrinter() override;

  void SetDocTitle(const std::string& title) override { title_ = title; }
  void BeginDoc() override;
  void NewPage() override;
  // Shows the preview (modal) over the parent window. Throws what printing from it threw.
  void EndDoc() override;
  void Abort() override;
  int PageWidth() const override { return canvas_.Width(); }
  int PageHeight() const override { return canvas_.Height(); }
  int Resolution() const override { return canvas_.Resolution(); }
  std::vector<std::string> FontNames() const override;
  Canvas& GetCanvas() override { return canvas_; }

  int PageCount() const { return static_cast<int>(canvas_.Pages().size()); }
  // Draws the laid-out pages on target: all of them, or the page range chosen on it, once per
  // copy chosen on it. Throws FileError when the printer cannot be opened.
  void PaintPages(QPrinter& target) const;

 private:
  QPrinter& printer_;
  QWidget* parent_;
  std::function<void()> beforePreview_;
  std::string title_;
  PageRecordingCanvas canvas_;
};

// Adds the checkable "Preview Before Printing" item to the menu that holds "Print Tray and Sack
// Labels", after the print commands that follow it; it shows and changes the user's choice. The
// desktop Ui's printer is the preview while it is checked.
QAction* AttachPreviewChoice(TMainWindow& window);

}  // namespace corvant
