/*
 * Image control whose widget paints a picture that is either given directly or made on demand by a
 * source function. At each paint the View asks its TImage for Picture(), which runs a pending
 * source once, keeps its result and drops the source.
 */
#include "vcl/image.h"

#include <QPainter>
#include <utility>

#include "vcl/jpeg.h"

namespace vcl {

class TImage::View final : public QWidget {
 public:
  explicit View(TImage& image) : image_(image) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const QImage& picture = image_.Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (image_.stretch_) {
      painter.drawImage(rect(), picture);
    } else {
      painter.drawImage(QPoint(0, 0), picture);
    }
  }

 private:
  TImage& image_;
};

TImage::TImage(TComponent* owner) : TControl(owner, new View(*this)) {}

void TImage::SetPicture(const QImage& picture) {
  source_ = nullptr;
  picture_ = picture;
  Widget()->update();
}

void TImage::SetPicture(std::function<QImage()> source) {
  source_ = std::move(source);
  picture_ = QImage();
  Widget()->update();
}

const QImage& TImage::Picture() const {
  if (source_) {
    // Cleared before the call, so the source runs at most once, even if it asks for Picture
    // itself.
    const std::function<QImage()> source = std::move(source_);
    source_ = nullptr;
    picture_ = source();
  }
  return picture_;
}

void TImage::SetPicture(const TJPEGImage& picture) { SetPicture(picture.Image()); }

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Widget()->update();
}

}  // namespace vcl
