#pragma once
// Image control: shows a picture, stretched to its frame while Stretch is set.
#include <QImage>
#include <functional>

#include "vcl/control.h"

namespace vcl {

class TJPEGImage;

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  void SetPicture(const QImage& picture);
  void SetPicture(const TJPEGImage& picture);
  // The picture `source` makes, made when it is first shown or asked for: one that takes
  // time to decode, in a window that may never be opened.
  void SetPicture(std::function<QImage()> source);
  const QImage& Picture() const;
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 private:
  class View;
  mutable QImage picture_;
  mutable std::function<QImage()> source_;
  bool stretch_ = false;
};

}  // namespace vcl
