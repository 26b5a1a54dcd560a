#pragma once

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "common/canvas.h"
#include "qt/render/qt_canvas.h"

namespace corvant {

// A printer that writes a PDF file without any display: US Letter portrait, the whole sheet
// printable, 300 dots per inch, so the pages come out the same on every machine.
class PdfPrinter : public Printer {
 public:
  static constexpr int kResolution = 300;
  static constexpr int kPageWidth = 2550;   // 8.5 in
  static constexpr int kPageHeight = 3300;  // 11 in

  explicit PdfPrinter(std::string path);
  ~PdfPrinter() override;

  // Pages begun in the last document.
  int Pages() const { return pages_; }

  void SetDocTitle(const std::string& title) override { title_ = title; }
  // Throws FileError when the file cannot be written.
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  int PageWidth() const override { return kPageWidth; }
  int PageHeight() const override { return kPageHeight; }
  int Resolution() const override { return kResolution; }
  std::vector<std::string> FontNames() const override;
  Canvas& GetCanvas() override { return canvas_; }

 private:
  std::string path_;
  std::string title_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  QtCanvas canvas_;
  int pages_ = 0;
};

// Makes sure a QGuiApplication exists, for the fonts and the PDF output, on the offscreen
// platform unless another one is asked for, so no display is needed.
class HeadlessGui {
 public:
  HeadlessGui();
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

 private:
  int argc_ = 1;
  char name_[12] = "corvant-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// The families of the font database, as the printer font list of the label fonts dialog.
std::vector<std::string> InstalledFontNames();

}  // namespace corvant
