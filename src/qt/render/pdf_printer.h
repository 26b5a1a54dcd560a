#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/canvas.h"
#include "qt/render/qt_canvas.h"

namespace corvant {

// A document that ended with no page drawn: every page lay outside the chosen range.
class EmptyPrintoutError : public std::runtime_error {
 public:
  explicit EmptyPrintoutError(const std::string& path)
      : std::runtime_error("The printout has no pages in that range; nothing was written to " +
                           path + ".") {}
};

// A printer that writes a PDF file without any display: US Letter portrait, the whole sheet
// printable, 300 dots per inch, so the pages come out the same on every machine.
//
// The document goes to a temporary file beside the target ("<name>.tmp<pid>", as every other
// file of the program is written) that replaces the target only when the whole document was
// written; an aborted or failed document leaves an earlier file of that name as it was. A
// target that is no regular file (a device, a pipe) is written in place.
class PdfPrinter : public Printer {
 public:
  static constexpr int kResolution = 300;
  static constexpr int kPageWidth = 2550;   // 8.5 in
  static constexpr int kPageHeight = 3300;  // 11 in

  explicit PdfPrinter(std::string path);
  // An unfinished document is dropped.
  ~PdfPrinter() override;

  // Pages begun in the last document.
  int Pages() const { return pages_; }

  void SetDocTitle(const std::string& title) override { title_ = title; }
  // Throws FileError when the file cannot be written.
  void BeginDoc() override;
  void NewPage() override;
  // Puts the finished file in place. Throws FileError when it cannot be written whole, and
  // EmptyPrintoutError, writing nothing, when no page was drawn.
  void EndDoc() override;
  void Abort() override;
  int PageWidth() const override { return kPageWidth; }
  int PageHeight() const override { return kPageHeight; }
  int Resolution() const override { return kResolution; }
  std::vector<std::string> FontNames() const override;
  Canvas& GetCanvas() override { return canvas_; }

 private:
  // A QtCanvas that notes whether anything was drawn on the current page.
  class MarkingCanvas : public QtCanvas {
   public:
    using QtCanvas::QtCanvas;
    bool drawn = false;
    void TextOut(int x, int y, const std::string& text) override {
      drawn = true;
      QtCanvas::TextOut(x, y, text);
    }
    void LineTo(int x, int y) override {
      drawn = true;
      QtCanvas::LineTo(x, y);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
      drawn = true;
      QtCanvas::Rectangle(x1, y1, x2, y2);
    }
    void FillRect(int x1, int y1, int x2, int y2) override {
      drawn = true;
      QtCanvas::FillRect(x1, y1, x2, y2);
    }
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) override {
      drawn = true;
      QtCanvas::RoundRect(x1, y1, x2, y2, ellipseW, ellipseH);
    }
    void Polygon(const std::vector<Point>& points) override {
      drawn = true;
      QtCanvas::Polygon(points);
    }
    void StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) override {
      drawn = true;
      QtCanvas::StretchDraw(x1, y1, x2, y2, bitmapPath);
    }
  };

  // Counts the current page if something was drawn on it.
  void CountPage();
  // Ends the painter and closes the file, removing a temporary one.
  void Discard();
  [[noreturn]] void Fail(const std::string& why);

  std::string path_;
  std::string title_;
  std::string written_;  // the file being written: a temporary one, or path_ itself
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  MarkingCanvas canvas_;
  int pages_ = 0;
  bool anyPageDrawn_ = false;
};

// Makes sure a QGuiApplication exists, for the fonts and the PDF output: always on the
// offscreen platform with its own theme, whatever the environment asks for, so no display,
// desktop theme or session bus is needed and nothing but the program's messages is printed.
class HeadlessGui {
 public:
  HeadlessGui();
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

 private:
  char name_[12] = "corvant-cli";
  char platformOption_[10] = "-platform";
  char themeOption_[15] = "-platformtheme";
  char offscreen_[10] = "offscreen";
  int argc_ = 5;
  char* argv_[6] = {name_, platformOption_, offscreen_, themeOption_, offscreen_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// The families of the font database, as the printer font list of the label fonts dialog.
std::vector<std::string> InstalledFontNames();

}  // namespace corvant
