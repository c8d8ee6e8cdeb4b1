#include "platform/qt/program_icon.h"

#include <QApplication>
#include <QDir>

#include "platform/qt/lazy_file_icon.h"

namespace platform::qt {

void InstallProgramIcon() {
  const QDir folder(QStringLiteral(":/program_icon"));
  QStringList files;
  for (const QString& name : folder.entryList(QDir::Files)) files << folder.filePath(name);
  // Read when a window system asks for the pictures (X, for every size), not at start;
  // where windows are shown, read ahead while the windows are made. Offscreen and
  // minimal windows never show an icon.
  const QString platform = QGuiApplication::platformName();
  const bool shown = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
  const QIcon icon = LazyFileIcon(files, shown ? ReadFiles::kAheadOnAThread : ReadFiles::kWhenAsked);
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace platform::qt
