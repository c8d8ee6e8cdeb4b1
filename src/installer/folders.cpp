/*
 * Path helpers that give folders a final slash and make whole chains of folders. ForceDirs walks
 * up through FolderPart until it reaches an existing folder or the root, then creates each missing
 * level on the way back down.
 */
#include "installer/folders.h"

#include <QDir>
#include <QFileInfo>

#include "platform/specialfolder.h"
#include "settings/special_folder_path.h"

namespace installer {

QString WithFinalSlash(QString folder) {
  if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
  return folder;
}

// Only a leading slash counts as absolute, so an empty path fails too.
bool IsAbsoluteFolder(const QString& folder) { return folder.startsWith('/'); }

bool DirExists(const QString& Path) { return !Path.isEmpty() && QFileInfo(Path).isDir(); }

bool ForceDirs(const QString& Path) {
  if (Path.isEmpty()) return false;
  QString path = Path;
  // Without the chop, FolderPart of "/a/b/" is "/a/b/" itself, and the root test would end the
  // walk early.
  if (path.endsWith('/')) path.chop(1);
  // The root (what remains of "/") stands where a bare drive would.
  if (path.isEmpty() || DirExists(path) || FolderPart(path) == path) return true;
  // "/a/b" recurses into "/a/", which ends at "/"; then "/a" and "/a/b" are made in that order.
  return ForceDirs(FolderPart(path)) && QDir().mkdir(path);
}

QString GetAppDataFolder() { return WithFinalSlash(settings::GetSpecialFolderPath(platform::CSIDL_APPDATA).path); }

}  // namespace installer
