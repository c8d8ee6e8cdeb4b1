/*
 * Finds the folders that receive links. The Programs folder comes from a value in the user's
 * registry key. Other shell folders come from the settings lookup once the shell allocator is
 * available.
 */
#include "installer/shell_folders.h"

#include "platform/messagebox.h"
#include "platform/registry.h"
#include "platform/shell_allocator.h"
#include "settings/special_folder_path.h"

namespace installer {

QString ReadProgramsFolder() {
  platform::Registry reg(platform::HKEY_CURRENT_USER);
  // The key is opened without creating it, so a missing key gives an empty result.
  if (!reg.OpenKey(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"), false)) {
    return {};
  }
  const QString folder = reg.ReadString(QStringLiteral("Programs"));
  reg.CloseKey();
  return folder;
}

QString GetShellFolder(QWidget* /*Owner: the message box service places its boxes itself*/, int Csidl) {
  // When the allocator cannot be had, the box is shown and the folder lookup is never made.
  if (platform::SHGetMalloc() != platform::S_OK) {
    platform::MessageBox(QStringLiteral("Couldn't get pointer to IMalloc interface."),
                         QStringLiteral("SHGetMalloc(pMalloc)"), platform::MB_OK | platform::MB_ICONERROR);
    return {};
  }
  // Only the path is passed on; an empty one means the folder could not be named.
  return settings::GetSpecialFolderPath(Csidl).path;
}

}  // namespace installer
