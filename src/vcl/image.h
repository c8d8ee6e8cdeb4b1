#pragma once
// Image control: shows a picture, stretched to its frame while Stretch is set.
#include <QImage>

#include "vcl/control.h"

namespace vcl {

class TJPEGImage;

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  void SetPicture(const QImage& picture);
  void SetPicture(const TJPEGImage& picture);
  const QImage& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 private:
  class View;
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace vcl
