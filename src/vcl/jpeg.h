#pragma once
// JPEG pictures through libjpeg: a bitmap is saved as 24-bit colour, baseline,
// quality 90; a JPEG file or a stored JPEG is read into a picture. Failures
// throw vcl::Exception with a text that names the file and the reason. A picture is
// encoded whole in memory and the file replaced through platform::ReplaceWholeFile, so
// a failed save ("Cannot create file ...") leaves an old file whole. libjpeg's errors
// jump back (setjmp) into the one function that drives the library.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace vcl {

class TBitmap;

class TJPEGImage {
 public:
  int CompressionQuality = 90;

  // A 24-bit colour copy of the bitmap.
  void Assign(const TBitmap& bitmap);
  void Assign(const QImage& image);
  void SaveToFile(const QString& path) const;
  QByteArray Encode() const;

  void LoadFromFile(const QString& path);
  void LoadFromData(const QByteArray& data);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Empty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }  // Format_RGB888

 private:
  QImage image_;
};

}  // namespace vcl
