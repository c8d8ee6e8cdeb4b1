#include "platform/specialfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "platform/regular_file.h"

namespace platform {
namespace {

QString Env(const char* name) { return qEnvironmentVariable(name); }

// HOME when it is an absolute path. A relative one would name a folder below wherever the
// program was started, so every start folder would get settings of its own: it counts as unset.
QString Home() {
  const QString home = Env("HOME");
  return home.startsWith('/') ? home : QString();
}

// An XDG base folder: the variable when it holds an absolute path (a relative one is
// invalid and ignored), else the folder under HOME; empty when neither gives one.
QString XdgFolder(const char* variable, const char* underHome) {
  const QString value = Env(variable);
  if (value.startsWith('/')) return value;
  const QString home = Home();
  return home.isEmpty() ? QString() : home + underHome;
}

// XDG_DESKTOP_DIR="$HOME/Desktop" in user-dirs.dirs; "$HOME" is the only variable allowed there.
QString DesktopFromUserDirs() {
  const QString config = UserConfigFolder();
  if (config.isEmpty()) return {};
  QFile file;
  if (!OpenRegularFile(file, config + "/user-dirs.dirs", QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (!line.startsWith("XDG_DESKTOP_DIR=")) continue;
    QString value = line.mid(int(sizeof("XDG_DESKTOP_DIR=")) - 1);
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
    if (value.startsWith("$HOME")) {
      const QString home = Home();
      if (home.isEmpty()) return {};
      value = home + value.mid(5);
    }
    return value.startsWith('/') ? value : QString();
  }
  return {};
}

QString WithoutTrailingSlash(QString path) {
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return path;
}

}  // namespace

QString UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

bool SpecialFolderLocation(int csidl, QString& path) {
  path.clear();
  QString found;
  const QString home = Home();
  switch (csidl) {
    case CSIDL_APPDATA:
      found = XdgFolder("XDG_DATA_HOME", "/.local/share");
      break;
    case CSIDL_DESKTOPDIRECTORY:
      found = DesktopFromUserDirs();
      if (found.isEmpty() && !home.isEmpty()) found = home + "/Desktop";
      // A desktop folder that does not exist is not found, as on the system these
      // programs were written for; the application-data folder is made by its writers.
      if (!found.isEmpty() && !QFileInfo(found).isDir()) found.clear();
      break;
    default:
      return false;
  }
  if (found.isEmpty()) return false;
  path = WithoutTrailingSlash(found);
  return true;
}

}  // namespace platform
