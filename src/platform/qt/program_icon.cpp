#include "platform/qt/program_icon.h"

#include <QApplication>
#include <QDir>

#include "platform/qt/lazy_file_icon.h"

namespace platform::qt {

void InstallProgramIcon() {
  const QDir folder(QStringLiteral(":/program_icon"));
  QStringList files;
  for (const QString& name : folder.entryList(QDir::Files)) files << folder.filePath(name);
  // Read when a window system asks for the pictures (X, for every size), not at start.
  const QIcon icon = LazyFileIcon(files);
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace platform::qt
