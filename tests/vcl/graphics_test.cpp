#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vcl/form.h"
#include "vcl/graphics.h"
#include "vcl/image.h"
#include "vcl/jpeg.h"
#include "vcl/paintbox.h"

using namespace vcl;

namespace {

QRgb At(const TBitmap& bitmap, int x, int y) { return bitmap.Image().pixel(x, y) & 0xFFFFFF; }
constexpr QRgb kWhite = 0xFFFFFF;

}  // namespace

TEST(Canvas, FillLinesEllipseAndTransparentText) {
  TBitmap bit;
  bit.SetSize(120, 60);
  TCanvas& c = bit.Canvas();
  c.Pen.Color = Qt::white;
  c.Brush.Color = Qt::white;
  c.Rectangle(0, 0, 120, 60);
  c.Pen.Color = QColor(255, 0, 0);
  c.MoveTo(0, 10);
  c.LineTo(119, 10);
  EXPECT_EQ(At(bit, 60, 10), 0xFF0000u);
  EXPECT_EQ(c.PenPos(), QPoint(119, 10));

  // A dashed line with a clear brush leaves its gaps as they were.
  c.Pen.Color = QColor(0, 255, 0);
  c.Pen.Style = TPenStyle::psDash;
  c.Brush.Style = TBrushStyle::bsClear;
  c.MoveTo(0, 20);
  c.LineTo(120, 20);
  int lime = 0, white = 0;
  for (int x = 0; x < 120; ++x) {
    const QRgb pixel = At(bit, x, 20);
    if (pixel == 0x00FF00u) ++lime;
    if (pixel == kWhite) ++white;
  }
  EXPECT_GT(lime, 60);
  EXPECT_GT(white, 10);
  c.Pen.Style = TPenStyle::psSolid;

  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = QColor(0, 0, 255);
  c.Pen.Color = QColor(0, 0, 255);
  // Both shapes fill their box up to, not including, its second corner.
  c.Ellipse(50, 30, 57, 37);
  EXPECT_EQ(At(bit, 53, 33), 0x0000FFu);
  EXPECT_EQ(At(bit, 56, 33), 0x0000FFu);
  EXPECT_EQ(At(bit, 53, 36), 0x0000FFu);
  EXPECT_EQ(At(bit, 57, 33), kWhite);
  EXPECT_EQ(At(bit, 53, 37), kWhite);
  c.Rectangle(70, 30, 74, 34);
  EXPECT_EQ(At(bit, 70, 30), 0x0000FFu);
  EXPECT_EQ(At(bit, 73, 33), 0x0000FFu);
  EXPECT_EQ(At(bit, 74, 33), kWhite);
  EXPECT_EQ(At(bit, 73, 34), kWhite);

  // Opaque text fills its box with the brush; transparent text does not.
  const int w = c.TextWidth("8");
  ASSERT_GT(w, 0);
  EXPECT_GT(c.TextWidth("88"), w);
  c.Brush.Color = QColor(255, 255, 0);
  c.TextOut(0, 40, "8");
  EXPECT_EQ(At(bit, 0, 40), 0xFFFF00u);
  c.TransparentText = true;
  c.TextOut(60, 40, "8");
  EXPECT_EQ(At(bit, 60, 40), kWhite);
}

TEST(Canvas, ALineStopsShortOfItsEndPointInEveryDirection) {
  TBitmap bit;
  bit.SetSize(21, 21);
  TCanvas& c = bit.Canvas();
  const QPoint from(10, 10);
  for (const QPoint to : {QPoint(15, 10), QPoint(5, 10), QPoint(10, 15), QPoint(10, 5), QPoint(15, 13), QPoint(5, 7),
                          QPoint(12, 4), QPoint(8, 16), QPoint(10, 10)}) {
    c.Brush.Color = Qt::white;
    c.FillRect(QRect(0, 0, 21, 21));
    c.MoveTo(from.x(), from.y());
    c.LineTo(to.x(), to.y());
    EXPECT_EQ(c.PenPos(), to);
    EXPECT_EQ(At(bit, to.x(), to.y()), kWhite) << to.x() << "," << to.y();
    int drawn = 0;
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) drawn += At(bit, x, y) == 0u ? 1 : 0;
    }
    // One pixel per step along the longer axis, the start included.
    EXPECT_EQ(drawn, std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()))) << to.x() << "," << to.y();
    if (to != from) {
      EXPECT_EQ(At(bit, from.x(), from.y()), 0u) << to.x() << "," << to.y();
    }
  }
}

// The pixels a line from (0, 0) draws, in the order of its steps, on a picture with room
// all around.
std::vector<QPoint> LinePixels(QPoint to) {
  TBitmap bit;
  bit.SetSize(41, 41);
  bit.Canvas().Brush.Color = Qt::white;
  bit.Canvas().FillRect(QRect(0, 0, 41, 41));
  bit.Canvas().MoveTo(20, 20);
  bit.Canvas().LineTo(20 + to.x(), 20 + to.y());
  std::vector<QPoint> pixels;
  const bool xMajor = std::abs(to.x()) >= std::abs(to.y());
  for (int step = 0; step < std::max(std::abs(to.x()), std::abs(to.y())); ++step) {
    for (int across = -20; across <= 20; ++across) {
      const int along = (xMajor ? to.x() : to.y()) > 0 ? step : -step;
      const QPoint at = xMajor ? QPoint(along, across) : QPoint(across, along);
      if (At(bit, 20 + at.x(), 20 + at.y()) == 0u) pixels.push_back(at);
    }
  }
  return pixels;
}

TEST(Canvas, AThinLineTakesTheNearestPixelAndAHalfGoesUpOrLeft) {
  struct Case {
    QPoint to;
    std::vector<QPoint> pixels;
  };
  const Case cases[] = {
      {{10, 5}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}}},
      {{10, -5}, {{0, 0}, {1, -1}, {2, -1}, {3, -2}, {4, -2}, {5, -3}, {6, -3}, {7, -4}, {8, -4}, {9, -5}}},
      {{-6, 3}, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}, {-4, 2}, {-5, 2}}},
      {{5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      // A chart's segment one column wide: the first half of the rise in the left column.
      {{1, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
      {{1, -4}, {{0, 0}, {0, -1}, {0, -2}, {1, -3}}},
      {{1, 5}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
      {{-1, 4}, {{0, 0}, {0, 1}, {-1, 2}, {-1, 3}}},
      {{3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{0, -3}, {{0, 0}, {0, -1}, {0, -2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinePixels(c.to), c.pixels) << c.to.x() << "," << c.to.y();
}

TEST(Canvas, ALineReachingFarOutsideDrawsWhatLiesInside) {
  // The same lines on a picture and on one three times as large around it.
  const QLine lines[] = {{-70, -20, 130, 61},
                         {45, -300, 12, 400},
                         {-2000000000, 7, 2000000000, 9},
                         {55, 1999999999, 3, -1999999999},
                         {-5, -5, -1, -1}};
  for (const QLine& line : lines) {
    TBitmap small, large;
    small.SetSize(60, 40);
    large.SetSize(180, 120);
    small.Canvas().MoveTo(line.x1(), line.y1());
    small.Canvas().LineTo(line.x2(), line.y2());
    large.Canvas().MoveTo(line.x1() + 60, line.y1() + 40);
    large.Canvas().LineTo(line.x2() + 60, line.y2() + 40);
    EXPECT_EQ(small.Image(), large.Image().copy(60, 40, 60, 40)) << line.x1() << "," << line.y1();
  }
}

TEST(Bitmap, ResizeKeepsThePictureInThePartThatStays) {
  TBitmap bit;
  EXPECT_EQ(bit.Width(), 0);
  bit.Canvas().LineTo(5, 5);  // nothing to draw on yet: no failure
  bit.SetSize(10, 10);
  bit.Canvas().Brush.Color = Qt::black;
  bit.Canvas().FillRect(QRect(0, 0, 10, 10));
  bit.SetSize(20, 5);
  EXPECT_EQ(At(bit, 9, 4), 0u);
  EXPECT_EQ(At(bit, 15, 4), kWhite);
  TJPEGImage jpeg;
  jpeg.Assign(bit);
  EXPECT_EQ(jpeg.Width(), 20);
  EXPECT_EQ(jpeg.Image().format(), QImage::Format_RGB888);
}

TEST(PaintBox, PaintEventDrawsAndHandlersMayDrawOutsideIt) {
  TForm form(nullptr);
  auto* box = new TPaintBox(&form);
  box->SetParent(&form);
  box->SetBounds(0, 0, 100, 50);
  int paints = 0;
  box->OnPaint = [&](TComponent*) {
    ++paints;
    box->Canvas().Brush.Color = QColor(0, 128, 0);
    box->Canvas().FillRect(QRect(0, 0, 100, 50));
  };
  form.Show();
  QImage shot = box->Widget()->grab().toImage();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(shot.pixel(50, 25) & 0xFFFFFF, 0x008000u);

  // From a handler, as the chart's repaint does: shown without another paint event.
  TBitmap bit;
  bit.SetSize(10, 10);
  bit.Canvas().Brush.Color = QColor(255, 0, 0);
  bit.Canvas().FillRect(QRect(0, 0, 10, 10));
  box->Canvas().Draw(0, 0, bit);
  shot = box->Widget()->grab().toImage();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(50, 25) & 0xFFFFFF, 0x008000u);

  box->Invalidate();
  box->Widget()->grab();
  EXPECT_EQ(paints, 2);
  box->SetBounds(0, 0, 120, 50);  // a new size paints anew
  box->Widget()->grab();
  EXPECT_EQ(paints, 3);
}

// The chart's road: the bitmap filled whole and drawn on, then copied onto a paint box of
// its size, again and again. The copy shares the bitmap's pixels instead of copying them,
// so each side must keep its own picture when the other draws.
TEST(PaintBox, ACopyOfTheBitmapKeepsItsPictureWhileTheBitmapDrawsTheNext) {
  TForm form(nullptr);
  auto* box = new TPaintBox(&form);
  box->SetParent(&form);
  box->SetBounds(0, 0, 40, 30);
  form.Show();
  const auto shown = [&] { return box->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  shown();  // the paint box's own picture at its size
  TBitmap bit;
  bit.SetSize(40, 30);
  TCanvas& c = bit.Canvas();
  QImage before;
  for (int round = 0; round < 4; ++round) {
    c.Pen.Color = Qt::white;
    c.Brush.Color = Qt::white;
    c.Rectangle(0, 0, 40, 30);
    QImage white(40, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(bit.Image(), white) << round;
    c.Pen.Color = QColor(255, 0, 10 * round);
    c.MoveTo(0, 3 + round);
    c.LineTo(40, 3 + round);
    if (round > 0) {
      EXPECT_EQ(shown(), before) << "the copy changed with the bitmap, round " << round;
    }
    box->Canvas().Draw(0, 0, bit);
    before = bit.Image().copy();
    EXPECT_EQ(shown(), before) << round;
  }
  // Drawing on the paint box leaves the bitmap as it was.
  box->Canvas().Brush.Color = Qt::black;
  box->Canvas().FillRect(QRect(0, 0, 40, 30));
  EXPECT_EQ(bit.Image(), before);

  // A box over the whole picture outlined in another colour than its fill keeps its outline.
  c.Pen.Color = QColor(0, 0, 255);
  c.Rectangle(0, 0, 40, 30);
  EXPECT_EQ(At(bit, 0, 0), 0x0000FFu);
  EXPECT_EQ(At(bit, 39, 29), 0x0000FFu);
  EXPECT_EQ(At(bit, 20, 15), kWhite);
}

TEST(Image, ShowsAJpegStretchedToItsFrame) {
  TJPEGImage jpeg;
  QImage small(4, 4, QImage::Format_RGB32);
  small.fill(QColor(0, 0, 255));
  jpeg.Assign(small);
  jpeg.LoadFromData(jpeg.Encode());
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetBounds(0, 0, 40, 30);
  image->SetStretch(true);
  image->SetPicture(jpeg);
  form.Show();
  const QImage shot = image->Widget()->grab().toImage();
  EXPECT_GT(qBlue(shot.pixel(35, 25)), 200);
  EXPECT_LT(qRed(shot.pixel(35, 25)), 60);
}

// A picture from a source is made once, when first shown or asked for, and shows as the
// same picture given at once; a picture given later replaces the source unmade.
TEST(Image, MakesAPictureFromItsSourceOnceWhenFirstNeeded) {
  QImage picture(5, 3, QImage::Format_RGB32);
  for (int i = 0; i < 15; ++i) picture.setPixel(i % 5, i / 5, qRgb(i * 17, 255 - i * 17, 90));
  TForm form(nullptr);
  const auto image = [&form](int left) {
    auto* control = new TImage(&form);
    control->SetParent(&form);
    control->SetBounds(left, 0, 40, 30);
    control->SetStretch(true);
    return control;
  };
  TImage* given = image(0);
  given->SetPicture(picture);
  TImage* made = image(50);
  int calls = 0;
  made->SetPicture([&] {
    ++calls;
    return picture;
  });
  TImage* asked = image(100);
  asked->SetPicture([&] {
    ++calls;
    return picture;
  });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(asked->Picture(), picture);
  EXPECT_EQ(calls, 1);
  form.Show();
  EXPECT_EQ(made->Widget()->grab().toImage(), given->Widget()->grab().toImage());
  EXPECT_EQ(made->Picture(), picture);
  EXPECT_EQ(asked->Widget()->grab().toImage(), given->Widget()->grab().toImage());
  EXPECT_EQ(calls, 2);

  TImage* replaced = image(150);
  replaced->SetPicture([&] {
    ++calls;
    return QImage();
  });
  replaced->SetPicture(picture);
  EXPECT_EQ(replaced->Picture(), picture);
  EXPECT_EQ(calls, 2);
}
