#pragma once
// The program's icon, made from the about box's picture: the square of it around the
// two curves, at the size asked for.
#include <QImage>

namespace workbench {

// The part of the about picture the icon shows: 256 x 256 pixels, so the largest icon
// keeps the picture's own pixels.
constexpr int kProgramIconSide = 256;

// The icon as a size x size picture (32-bit RGB).
QImage ProgramIconImage(int size);

}  // namespace workbench
