#include "platform/registry_defaults.h"

#include "platform/specialfolder.h"

namespace platform {
namespace {

RegValue Text(const QString& name, const QString& text) {
  RegValue v;
  v.name = name;
  v.type = RegDataType::String;
  v.text = text;
  return v;
}

}  // namespace

RegKeyTree RegistryDefaults(HKEY root) {
  RegKeyTree keys;
  if (root == HKEY_LOCAL_MACHINE) {
    keys.Add(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"))
        .values.Put(Text(QStringLiteral("ProgramFilesDir"), QStringLiteral("/opt")));
    return keys;
  }
  // The user's data folder stands for both the application-data folder and, with
  // "applications" below it, the start menu's programs folder.
  QString appData;
  const bool found = SpecialFolderLocation(CSIDL_APPDATA, appData);
  auto& volatileEnv = keys.Add(QStringLiteral("Volatile Environment"));
  if (found) volatileEnv.values.Put(Text(QStringLiteral("APPDATA"), appData));
  auto& shellFolders =
      keys.Add(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"));
  if (found) shellFolders.values.Put(Text(QStringLiteral("Programs"), appData + QStringLiteral("/applications")));
  return keys;
}

}  // namespace platform
