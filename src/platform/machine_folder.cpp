#include "platform/machine_folder.h"

#include <QDir>

namespace platform {

QString MachineFolder() {
  QString root = qEnvironmentVariable("RODUZURA_MACHINE_ROOT");
  if (root.isEmpty()) root = QStringLiteral("/var/lib/roduzura");
  while (root.size() > 1 && root.endsWith('/')) root.chop(1);
  return root;
}

QString WindowsDirectory() {
  const QString folder = MachineFolder() + QStringLiteral("/windows");
  QDir().mkpath(folder);  // best effort: without rights the folder is still named
  return folder;
}

}  // namespace platform
