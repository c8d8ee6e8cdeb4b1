#include "settings/program_dir.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/specialfolder.h"
#include "settings/special_folder_path.h"

namespace settings {

QString ProgramFileFolder() { return QCoreApplication::applicationDirPath() + u'/'; }

QString GetProgramDir(const QString& progpath, bool create) {
  const SpecialFolder appData = GetSpecialFolderPath(platform::CSIDL_APPDATA);
  if (!appData.found) return progpath;
  QString path = appData.path;
  if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
  path += QStringLiteral("Velmora/Kestrune/");
  // A folder that cannot be made shows later as a file that cannot be created,
  // which every writer skips quietly.
  if (create) QDir().mkpath(path);
  return path;
}

}  // namespace settings
