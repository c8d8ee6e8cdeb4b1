// The program's icon, made from the about box's picture.
#include "workbench/picture/program_icon.h"

#include <gtest/gtest.h>
#include <QColor>

#include "vcl/jpeg.h"
#include "workbench/picture/about_picture.h"

namespace {

QColor MeanColour(const QImage& image) {
  long long red = 0, green = 0, blue = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      red += qRed(pixel);
      green += qGreen(pixel);
      blue += qBlue(pixel);
    }
  }
  const long long count = static_cast<long long>(image.width()) * image.height();
  return QColor(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
}

TEST(ProgramIcon, IsTheSquareAroundTheCurvesOfTheAboutPictureAtEverySize) {
  vcl::TJPEGImage picture;
  picture.LoadFromData(workbench::AboutPicture());
  // The largest keeps the picture's own pixels: the square around the peak of the curves.
  const QImage square = picture.Image().copy(25, 30, 256, 256).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(workbench::ProgramIconImage(workbench::kProgramIconSide), square);
  const QColor whole = MeanColour(square);
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    SCOPED_TRACE(size);
    const QImage icon = workbench::ProgramIconImage(size);
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(icon.format(), QImage::Format_RGB32);
    // The same square shrunk, not a part of it nor a blank: its mean colour stays.
    const QColor mean = MeanColour(icon);
    EXPECT_NEAR(mean.red(), whole.red(), 4);
    EXPECT_NEAR(mean.green(), whole.green(), 4);
    EXPECT_NEAR(mean.blue(), whole.blue(), 4);
  }
}

}  // namespace
