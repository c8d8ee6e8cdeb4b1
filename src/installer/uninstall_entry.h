#pragma once
#include <QString>

namespace installer {

// Registers the uninstaller under the machine's
// SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\<ProductFolder>, creating or
// overwriting it: DisplayName = ProductFolder, UninstallString = WindowsDir +
// UninstallerName + " \"" + Destination + "\"". Throws the registry's
// "Failed to set data for 'DisplayName'" when the key can be neither opened nor created.
void WriteUninstallEntry(const QString& UninstallerName, const QString& Destination);

}  // namespace installer
