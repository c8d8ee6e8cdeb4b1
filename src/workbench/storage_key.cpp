/*
 * Forms the registry key where the main window's form storage keeps its values.
 */
#include "workbench/storage_key.h"

#include <QFileInfo>

namespace workbench {

QString FormStorageKey(const QString& programFile) {
  return QStringLiteral("Software\\") + QFileInfo(programFile).completeBaseName();
}

}  // namespace workbench
