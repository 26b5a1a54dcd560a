/*
 * Checks ImageCanvas, which draws into an off-screen image that Snapshot() returns for reading
 * pixels. Each test sets the canvas's pen, brush or font first, draws, and then compares single
 * pixels or counts of pixels with white, black, red or blue. Drawing state such as brush colour,
 * brush style and pen position carries over from one call to the next. A snapshot shows only what
 * was drawn before it was taken, so a test that draws more has to take a new one.
 */
#include "qt/render/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTemporaryDir>

namespace corvant {
namespace {

// QRgb holds alpha in its top byte, so the mask drops it and pixels compare with the 24-bit
// constants below whatever their opacity.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }
constexpr QRgb kWhitePx = 0xffffff, kBlackPx = 0x000000, kRedPx = 0xff0000, kBluePx = 0x0000ff;

// Shapes end one pixel before their second corner, outlined with the pen, filled with the brush.
TEST(QtCanvasTest, ShapesCoverTheirCornersAsTheDrawingCodeExpects) {
  ImageCanvas canvas(40, 40);
  canvas.SetPenColor(kRed);
  canvas.SetBrushColor({0, 0, 255});
  canvas.SetBrushStyle(BrushStyle::Solid);
  // The corners are (10,10) and (20,20), so the shape covers columns and rows 10 through 19, and
  // 20 lies outside it.
  canvas.Rectangle(10, 10, 20, 20);
  const QImage img = canvas.Snapshot();
  struct Case {
    int x, y;
    QRgb expected;
  };
  // Row 10, row 19 and the columns at 10 and 19 hold the red outline, and (15,15) and (18,18) are
  // blue fill. (20,20), (20,15) and (15,20) show that the second corner is excluded, and (9,9)
  // shows nothing spills before the first corner.
  const Case cases[] = {
      {10, 10, kRedPx},   {19, 19, kRedPx},  {19, 10, kRedPx},   {10, 15, kRedPx},
      {15, 15, kBluePx},  {18, 18, kBluePx}, {20, 20, kWhitePx}, {20, 15, kWhitePx},
      {15, 20, kWhitePx}, {9, 9, kWhitePx},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(At(img, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST(QtCanvasTest, FillRectFillsWithoutOutlineAndClearBrushLeavesTheInside) {
  ImageCanvas canvas(40, 40);
  canvas.SetPenColor(kRed);
  canvas.SetBrushColor(kBlack);
  // The red pen is set, yet (0,0) must come out black: FillRect paints with the brush alone.
  canvas.FillRect(0, 0, 10, 10);
  // With the Clear brush, Rectangle draws only the red outline, and (25,25) keeps the white
  // background.
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(20, 20, 30, 30);
  const QImage img = canvas.Snapshot();
  EXPECT_EQ(At(img, 0, 0), kBlackPx);
  EXPECT_EQ(At(img, 9, 9), kBlackPx);
  EXPECT_EQ(At(img, 10, 10), kWhitePx);
  EXPECT_EQ(At(img, 20, 20), kRedPx);
  EXPECT_EQ(At(img, 25, 25), kWhitePx);
}

TEST(QtCanvasTest, HatchBrushLeavesGapsAndPolygonFillsItsInside) {
  ImageCanvas canvas(60, 60);
  canvas.SetPenColor(kWhite);
  canvas.SetBrushColor(kBlack);
  canvas.SetBrushStyle(BrushStyle::BDiagonal);
  // The pen is white on a white image, so only the hatch marks the pixels. The loops below count
  // the 20 by 20 square inside, 400 pixels in all.
  canvas.RoundRect(0, 0, 40, 40, 10, 10);
  QImage img = canvas.Snapshot();
  int black = 0, white = 0;
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) (At(img, x, y) == kBlackPx ? black : white)++;
  }
  // A hatch has both lines and gaps, so both counts must be large: over 20 black and over 200
  // white of the 400.
  EXPECT_GT(black, 20);
  EXPECT_GT(white, 200);

  canvas.SetBrushStyle(BrushStyle::Solid);
  // The brush colour is still the black set above; only the style changed.
  canvas.Polygon({{42, 42}, {58, 42}, {58, 58}, {42, 58}});
  img = canvas.Snapshot();
  EXPECT_EQ(At(img, 50, 50), kBlackPx);
  EXPECT_EQ(At(img, 42, 42), kWhitePx);  // the pen's outline
}

TEST(QtCanvasTest, LinesMoveThePen) {
  ImageCanvas canvas(20, 20);
  canvas.MoveTo(2, 5);
  canvas.LineTo(12, 5);
  EXPECT_EQ(canvas.PenPos(), (Point{12, 5}));
  const QImage img = canvas.Snapshot();
  EXPECT_EQ(At(img, 2, 5), kBlackPx);
  EXPECT_EQ(At(img, 8, 5), kBlackPx);
  EXPECT_EQ(At(img, 8, 6), kWhitePx);
}

TEST(QtCanvasTest, ArialIsDrawnWithItsMetricTwinAndSizedInPointsAtTheResolution) {
  // The third argument is the resolution. A 12 point font is 12 * 96 / 72 = 16 pixels at 96 and 12
  // * 300 / 72 = 50 pixels at 300, as the checks below expect.
  ImageCanvas screen(400, 100, 96), paper(400, 100, 300);
  for (ImageCanvas* c : {&screen, &paper}) c->SetFont({"Arial", 12, true, false, false});
  // QFontInfo reports the family that Qt actually resolved, so this checks the face that will be
  // drawn, not the one that was asked for.
  EXPECT_EQ(QFontInfo(screen.QtFont()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_TRUE(QFontInfo(screen.QtFont()).bold());
  EXPECT_EQ(screen.QtFont().pixelSize(), 16);
  EXPECT_EQ(paper.QtFont().pixelSize(), 50);
  const int w96 = screen.TextWidth("Corvant"), w300 = paper.TextWidth("Corvant");
  EXPECT_GT(w96, 40);
  // Width follows resolution: the 300 width must be within 10% of w96 * 300 / 96.
  EXPECT_NEAR(w300, w96 * 300.0 / 96.0, w96 * 0.1);
  EXPECT_GE(screen.TextHeight("Corvant"), 16);

  screen.TextOut(10, 20, "Corvant");
  // TextOut advances the pen by the text's width and leaves y unchanged.
  EXPECT_EQ(screen.PenPos(), (Point{10 + w96, 20}));
  const QImage img = screen.Snapshot();
  bool inked = false, above = false;
  for (int x = 10; x < 10 + w96; ++x) {
    // The text's top left corner is (10,20), so ink must appear at or below row 20. The second
    // loop checks that rows 0 to 19 stay white.
    for (int y = 20; y < 20 + screen.TextHeight("C"); ++y) inked |= At(img, x, y) != kWhitePx;
    for (int y = 0; y < 20; ++y) above |= At(img, x, y) != kWhitePx;
  }
  EXPECT_TRUE(inked);
  EXPECT_FALSE(above);  // the text hangs below its top left corner

  // Another font is measured anew.
  screen.SetFont({"Arial", 24, true, false, false});
  // Doubling the size from 12 to 24 points should roughly double the width.
  EXPECT_NEAR(screen.TextWidth("Corvant"), 2 * w96, w96 * 0.1);
  screen.SetFont({"Courier New", 24, true, false, false});
  EXPECT_EQ(screen.TextWidth("iiii"), screen.TextWidth("MMMM"));  // a fixed-pitch face
}

TEST(QtCanvasTest, StretchDrawScalesTheBitmapIntoTheRectangle) {
  QTemporaryDir dir;
  // QTemporaryDir deletes its folder when the test ends.
  const QString path = dir.filePath(QStringLiteral("two.bmp"));
  QImage bmp(2, 1, QImage::Format_RGB32);
  bmp.setPixel(0, 0, qRgb(255, 0, 0));
  bmp.setPixel(1, 0, qRgb(0, 0, 255));
  ASSERT_TRUE(bmp.save(path, "BMP"));

  ImageCanvas canvas(40, 40);
  // The 2 by 1 bitmap is stretched into a 20 by 10 rectangle, so each source pixel covers 10
  // columns. Red fills x 10 to 19, blue fills x 20 to 29, and both span y 10 to 19. x 30 and y 20
  // fall outside.
  canvas.StretchDraw(10, 10, 30, 20, path.toStdString());
  // A missing file is not a failure: nothing is drawn, and (2,32) stays white.
  canvas.StretchDraw(0, 30, 5, 35, dir.filePath(QStringLiteral("none.bmp")).toStdString());
  const QImage img = canvas.Snapshot();
  EXPECT_EQ(At(img, 10, 10), kRedPx);
  EXPECT_EQ(At(img, 19, 19), kRedPx);
  EXPECT_EQ(At(img, 20, 15), kBluePx);
  EXPECT_EQ(At(img, 29, 19), kBluePx);
  EXPECT_EQ(At(img, 30, 15), kWhitePx);
  EXPECT_EQ(At(img, 15, 20), kWhitePx);
  EXPECT_EQ(At(img, 2, 32), kWhitePx);  // a missing bitmap draws nothing
}

}  // namespace
}  // namespace corvant
