#include "installer/uninstall_entry.h"

#include "installer/install_state.h"
#include "platform/registry.h"

namespace installer {

void WriteUninstallEntry(const QString& UninstallerName, const QString& Destination) {
  platform::Registry reg(platform::HKEY_LOCAL_MACHINE);
  // Not checked: writing into a key that did not open raises the registry's error.
  reg.OpenKey(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + ProductFolder, true);
  reg.WriteString(QStringLiteral("DisplayName"), ProductFolder);
  reg.WriteString(QStringLiteral("UninstallString"),
                  WindowsDir + UninstallerName + QStringLiteral(" \"") + Destination + QStringLiteral("\""));
  reg.CloseKey();
}

}  // namespace installer
