#pragma once
// An icon of picture files, one picture each (PNG), that reads a file's pixels only when
// something asks for them: until then it knows the sizes from the files' headers. It
// answers as an icon with each file added (QIcon::addFile) does, which reads every
// file when it is added: on a screen that never asks for the pictures nothing is read.
#include <QIcon>
#include <QStringList>

namespace platform::qt {

// kAheadOnAThread reads the pictures on a thread of Qt's pool at once, for a window
// system that will ask for them (X asks for every size when a window is first shown).
enum class ReadFiles { kWhenAsked, kAheadOnAThread };
QIcon LazyFileIcon(const QStringList& files, ReadFiles read = ReadFiles::kWhenAsked);

}  // namespace platform::qt
