#include "workbench/picture/program_icon.h"

#include "vcl/jpeg.h"
#include "workbench/picture/about_picture.h"

namespace workbench {

QImage ProgramIconImage(int size) {
  vcl::TJPEGImage picture;
  picture.LoadFromData(AboutPicture());
  // Below the empty band at the top and above most of the bars at the foot.
  const QImage square = picture.Image().copy(25, 30, kProgramIconSide, kProgramIconSide);
  return square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace workbench
