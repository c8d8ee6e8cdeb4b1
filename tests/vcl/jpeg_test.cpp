// JPEG files written and read through libjpeg. Runs without a GUI, so the
// sanitizer build covers the encoder and decoder.
#include "vcl/jpeg.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include <jpeglib.h>

#include "jpeg_header.h"

#include "vcl/component.h"

using vcl::TJPEGImage;

namespace {

QImage TestPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 40; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
  }
  return image;
}

// The first marker of the given kind, as the index of its 0xFF byte; -1 when none.
qsizetype FindMarker(const QByteArray& data, unsigned char marker) {
  for (qsizetype i = 0; i + 1 < data.size(); ++i) {
    if (static_cast<unsigned char>(data[i]) == 0xFF && static_cast<unsigned char>(data[i + 1]) == marker) return i;
  }
  return -1;
}

}  // namespace

TEST(Jpeg, WritesBaselineColourAtQualityNinety) {
  TJPEGImage jpeg;
  jpeg.Assign(TestPicture(64, 48));
  const QByteArray data = jpeg.Encode();
  const testsupport::JpegHeader d = testsupport::ReadJpegHeader(data);
  EXPECT_EQ(d.width, 64);
  EXPECT_EQ(d.height, 48);
  EXPECT_EQ(d.components, 3);
  EXPECT_EQ(d.space, JCS_YCbCr);
  EXPECT_FALSE(d.progressive);
  EXPECT_GE(FindMarker(data, 0xC0), 0);  // SOF0: baseline
  EXPECT_EQ(FindMarker(data, 0xC2), -1);
  // Quality 90 scales the standard luminance table by 0.2: its first entry 16 becomes 3.
  const qsizetype dqt = FindMarker(data, 0xDB);
  ASSERT_GE(dqt, 0);
  EXPECT_EQ(static_cast<unsigned char>(data[dqt + 5]), 3);
}

TEST(Jpeg, ReadsBackWhatItWrote) {
  QTemporaryDir dir;
  const QString path = dir.filePath("chart.jpg");
  TJPEGImage out;
  out.Assign(TestPicture(50, 40));
  out.SaveToFile(path);
  TJPEGImage in;
  in.LoadFromFile(path);
  EXPECT_EQ(in.Width(), 50);
  EXPECT_EQ(in.Height(), 40);
  const QColor inside = in.Image().pixelColor(25, 20);
  const QColor outside = in.Image().pixelColor(2, 2);
  EXPECT_GT(inside.blue(), 200);
  EXPECT_LT(inside.red(), 60);
  EXPECT_GT(outside.red(), 230);
}

TEST(Jpeg, FailuresRaiseAClearTextAndLeaveNothingBehind) {
  QTemporaryDir dir;
  TJPEGImage jpeg;
  EXPECT_THROW(jpeg.Encode(), vcl::Exception);  // nothing assigned
  jpeg.Assign(TestPicture(8, 8));
  const QString path = dir.filePath("missing/chart.jpg");
  try {
    jpeg.SaveToFile(path);
    FAIL() << "no exception";
  } catch (const vcl::Exception& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Cannot create file \"" + path + "\"")) << e.what();
  }
  EXPECT_FALSE(QFile::exists(path));

  // A header that claims 65000 x 65000 pixels is refused before anything is allocated.
  QByteArray huge = jpeg.Encode();
  const qsizetype sof = FindMarker(huge, 0xC0);
  ASSERT_GE(sof, 0);
  for (int i = 5; i <= 8; ++i) huge[sof + i] = static_cast<char>(i % 2 == 1 ? 0xFD : 0xE8);

  TJPEGImage bad;
  EXPECT_THROW(bad.LoadFromFile(dir.filePath("none.jpg")), vcl::Exception);
  for (const QByteArray& data : {QByteArray(), QByteArray("not a jpeg at all"), jpeg.Encode().left(2), huge}) {
    EXPECT_THROW(bad.LoadFromData(data), vcl::Exception);
    EXPECT_TRUE(bad.Empty());
  }
}
