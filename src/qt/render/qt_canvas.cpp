#include "qt/render/qt_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>

#include "common/convert.h"

namespace corvant {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Texts of the program are bytes of the Windows character set; Latin-1 keeps them one to one.
QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, int width, int height, int resolution)
    : painter_(&painter), width_(width), height_(height), resolution_(resolution) {}

QtCanvas::QtCanvas(int width, int height, int resolution)
    : width_(width), height_(height), resolution_(resolution) {}

QFont QtCanvas::QtFont() const {
  QFont f(ToQString(font_.name));
  // Points at the canvas's resolution, so a 12-point line is as tall on a 300 dpi page as the
  // layout expects whatever the device reports.
  f.setPixelSize(std::max(1, static_cast<int>(Round(font_.sizePt * resolution_ / 72.0))));
  f.setBold(font_.bold);
  f.setItalic(font_.italic);
  f.setUnderline(font_.underline);
  return f;
}

const QFontMetrics& QtCanvas::Metrics() {
  if (!metrics_) {
    qfont_ = QtFont();
    metrics_.emplace(*qfont_, painter_->device());
  }
  return *metrics_;
}

int QtCanvas::TextWidth(const std::string& text) {
  return Metrics().horizontalAdvance(ToQString(text));
}

int QtCanvas::TextHeight(const std::string& /*text*/) { return Metrics().height(); }

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  const QFontMetrics& metrics = Metrics();
  const QString s = ToQString(text);
  painter_->setFont(*qfont_);
  painter_->setPen(QPen(Qt::black));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawText(QPoint(x, y + metrics.ascent()), s);
  pen_ = Point{x + metrics.horizontalAdvance(s), y};
}

void QtCanvas::UseShapeTools() {
  QPen pen(ToQColor(penColor_));
  pen.setWidth(std::max(1, penWidth_));
  pen.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(pen);
  switch (brushStyle_) {
    case BrushStyle::Solid:
      painter_->setBrush(QBrush(ToQColor(brushColor_), Qt::SolidPattern));
      break;
    case BrushStyle::Clear:
      painter_->setBrush(Qt::NoBrush);
      break;
    case BrushStyle::BDiagonal:
      // Hatch lines only; what lies under the shape shows between them.
      painter_->setBackgroundMode(Qt::TransparentMode);
      painter_->setBrush(QBrush(ToQColor(brushColor_), Qt::BDiagPattern));
      break;
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
}

// Qt outlines a rectangle one pixel beyond its width with a thin pen; the drawing code's
// rectangles end one pixel before x2 and y2, so the Qt rectangle is one pixel smaller.
QRect QtCanvas::ShapeRect(int x1, int y1, int x2, int y2) const {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1))
      .adjusted(0, 0, -1, -1);
}

void QtCanvas::LineTo(int x, int y) {
  UseShapeTools();
  painter_->drawLine(QPoint(pen_.x, pen_.y), QPoint(x, y));
  pen_ = Point{x, y};
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  UseShapeTools();
  painter_->drawRect(ShapeRect(x1, y1, x2, y2));
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  UseShapeTools();
  const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)),
                QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  painter_->fillRect(r, painter_->brush());
}

void QtCanvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
  UseShapeTools();
  painter_->drawRoundedRect(ShapeRect(x1, y1, x2, y2), ellipseW / 2.0, ellipseH / 2.0,
                            Qt::AbsoluteSize);
}

void QtCanvas::Polygon(const std::vector<Point>& points) {
  UseShapeTools();
  QPolygon polygon;
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

void QtCanvas::StretchDraw(int x1, int y1, int x2, int y2, const std::string& bitmapPath) {
  auto it = bitmaps_.find(bitmapPath);
  if (it == bitmaps_.end()) {
    it = bitmaps_.emplace(bitmapPath, QImage(ToQString(bitmapPath))).first;
  }
  // A missing picture leaves its place empty, as an empty bitmap would.
  if (it->second.isNull()) return;
  painter_->drawImage(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), it->second);
}

ImageCanvas::ImageCanvas(int width, int height, int resolution)
    : QtCanvas(width, height, resolution),
      image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
  const int dotsPerMeter = static_cast<int>(Round(resolution / 0.0254));
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  image_.fill(Qt::white);
  painter_.begin(&image_);
  Bind(painter_);
}

ImageCanvas::~ImageCanvas() { painter_.end(); }

}  // namespace corvant
