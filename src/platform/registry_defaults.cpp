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

RegistryHive::KeyMap RegistryDefaults(HKEY root) {
  RegistryHive::KeyMap keys;
  if (root == HKEY_LOCAL_MACHINE) {
    RegistryHive::AddKey(keys, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"))
        .values.push_back(Text(QStringLiteral("ProgramFilesDir"), QStringLiteral("/opt")));
    return keys;
  }
  // The user's data folder stands for both the application-data folder and, with
  // "applications" below it, the start menu's programs folder.
  QString appData;
  const bool found = SpecialFolderLocation(CSIDL_APPDATA, appData);
  auto& volatileEnv = RegistryHive::AddKey(keys, QStringLiteral("Volatile Environment"));
  if (found) volatileEnv.values.push_back(Text(QStringLiteral("APPDATA"), appData));
  auto& shellFolders = RegistryHive::AddKey(
      keys, QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"));
  if (found) shellFolders.values.push_back(Text(QStringLiteral("Programs"), appData + QStringLiteral("/applications")));
  return keys;
}

}  // namespace platform
