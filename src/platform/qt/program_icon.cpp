#include "platform/qt/program_icon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace platform::qt {

void InstallProgramIcon() {
  const QDir folder(QStringLiteral(":/program_icon"));
  QIcon icon;
  for (const QString& name : folder.entryList(QDir::Files)) icon.addFile(folder.filePath(name));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace platform::qt
