// The sort report of a sorted mailing, laid out and drawn page by page: on a printer that keeps
// nothing (the report's own work) and on the recording printer of the tests (a text line per
// drawing call, as a real canvas would get one call each).
#include <benchmark/benchmark.h>

#include "common/canvas.h"
#include "common/convert.h"
#include "common/testing/recording_canvas.h"
#include "common/testing/scripted_ui.h"
#include "fixtures.h"
#include "print/report.h"

namespace corvant::bench {
namespace {

// A canvas that measures like the recording one and keeps only the pen and the font.
class NullCanvas : public Canvas {
 public:
  // A fixed letter page: 2550 by 3300 at 300 per inch is 8.5 by 11 inches.
  int Width() const override { return 2550; }
  int Height() const override { return 3300; }
  int Resolution() const override { return 300; }
  void SetFont(const FontDesc& font) override { font_ = font; }
  const FontDesc& Font() const override { return font_; }
  // Each character is half as wide as the font is high in pixels; at 12 pt the height is 12*300/72
  // = 50, so "ABC" measures 3*25 = 75.
  int TextWidth(const std::string& text) override {
    return static_cast<int>(text.size()) * static_cast<int>(Round(font_.sizePt * 300 / 72.0) / 2);
  }
  int TextHeight(const std::string&) override {
    return static_cast<int>(Round(font_.sizePt * 300 / 72.0));
  }
  // Moves the pen past the text as a real canvas would, so layout that reads PenPos after drawing
  // gets the same positions.
  void TextOut(int x, int y, const std::string& text) override {
    ++calls;
    pen_ = Point{x + TextWidth(text), y};
  }
  // MoveTo draws nothing and is not counted; the pen and brush setters below do nothing at all.
  void MoveTo(int x, int y) override { pen_ = Point{x, y}; }
  void LineTo(int x, int y) override {
    ++calls;
    pen_ = Point{x, y};
  }
  Point PenPos() const override { return pen_; }
  void SetPenWidth(int) override {}
  void SetPenColor(Rgb) override {}
  void SetBrushColor(Rgb) override {}
  void SetBrushStyle(BrushStyle) override {}
  void Rectangle(int, int, int, int) override { ++calls; }
  void FillRect(int, int, int, int) override { ++calls; }
  void RoundRect(int, int, int, int, int, int) override { ++calls; }
  void Polygon(const std::vector<Point>&) override { ++calls; }
  void StretchDraw(int, int, int, int, const std::string&) override { ++calls; }

  // Number of drawing calls: text, lines, rectangles, polygons and images.
  long long calls = 0;

 private:
  FontDesc font_;
  Point pen_;
};

class NullPrinter : public Printer {
 public:
  // BeginDoc starts at one page and each NewPage adds one, so pages holds the job's page count
  // once it ends.
  void BeginDoc() override { pages = 1; }
  void NewPage() override { ++pages; }
  void EndDoc() override {}
  void Abort() override {}
  int PageWidth() const override { return 2550; }
  int PageHeight() const override { return 3300; }
  int Resolution() const override { return 300; }
  std::vector<std::string> FontNames() const override { return {"Arial"}; }
  Canvas& GetCanvas() override { return canvas; }

  NullCanvas canvas;
  int pages = 0;
};

// Always the 16000-piece mailing. Sorted builds and caches its presort before the loop, so only
// the layout and drawing are timed, with a fresh printer and job each iteration.
template <typename PrinterType>
void SortReport(benchmark::State& state, MailingShape shape, const MailCategory& category) {
  const AppState& shipped = ShippedState(category);
  const SortedMailing& sorted = Sorted(shape, 16000, category);
  const ReportSources src{sorted.sort, sorted.pieces, shipped.settings, shipped.tables,
                          shipped.dataDir};
  int pages = 0;
  for (auto _ : state) {
    PrinterType printer;
    ScriptedUi ui;
    PrintDialogSettings dialog;
    PrintJob job(ui, printer, dialog);
    PrintReport(job, src, true);
    benchmark::DoNotOptimize(&printer);
    // NullPrinter keeps its count in a field and RecordingPrinter gives it through Pages(); if
    // constexpr compiles only the branch that fits PrinterType.
    if constexpr (std::is_same_v<PrinterType, NullPrinter>) {
      pages = printer.pages;
    } else {
      pages = printer.Pages();
    }
  }
  // The page count of the last iteration, shown as a counter beside the time.
  state.counters["pages"] = pages;
  // Items are pieces, so the report is measured in pieces per second like the other benchmarks.
  state.SetItemsProcessed(state.iterations() * 16000);
}

const int registered = [] {
  // Only the sparse and dense shapes: 2 shapes times 5 categories times 2 printers gives 20
  // benchmarks.
  for (MailingShape shape : {MailingShape::Sparse, MailingShape::Dense}) {
    for (const MailCategory& category : kAllCategories) {
      const std::string where = std::string(ShapeName(shape)) + "/16000/" + category.code;
      benchmark::RegisterBenchmark(("SortReport/null/" + where).c_str(),
                                   [shape, &category](benchmark::State& state) {
                                     SortReport<NullPrinter>(state, shape, category);
                                   })
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("SortReport/recording/" + where).c_str(),
                                   [shape, &category](benchmark::State& state) {
                                     SortReport<RecordingPrinter>(state, shape, category);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
  }
  return 0;
}();

}  // namespace
}  // namespace corvant::bench
