#pragma once
// An icon of picture files, one picture each (PNG), that reads a file's pixels only when
// something asks for them: until then it knows the sizes from the files' headers. It
// answers as an icon with each file added (QIcon::addFile) does, which reads every
// file when it is added: on a screen that never asks for the pictures nothing is read.
#include <QIcon>
#include <QStringList>

namespace platform::qt {

QIcon LazyFileIcon(const QStringList& files);

}  // namespace platform::qt
