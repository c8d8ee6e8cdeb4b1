#pragma once
// The about box's picture, a JPEG stored in the program (data/about/about.jpg).
#include <QByteArray>

namespace workbench {

QByteArray AboutPicture();

}  // namespace workbench
