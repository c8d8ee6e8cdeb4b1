#include "vcl/image.h"

#include <QPainter>

#include "vcl/jpeg.h"

namespace vcl {

class TImage::View final : public QWidget {
 public:
  explicit View(TImage& image) : image_(image) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (image_.picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (image_.stretch_) {
      painter.drawImage(rect(), image_.picture_);
    } else {
      painter.drawImage(QPoint(0, 0), image_.picture_);
    }
  }

 private:
  TImage& image_;
};

TImage::TImage(TComponent* owner) : TControl(owner, new View(*this)) {}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  Widget()->update();
}

void TImage::SetPicture(const TJPEGImage& picture) { SetPicture(picture.Image()); }

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Widget()->update();
}

}  // namespace vcl
