#pragma once
// The folder that stands for machine-wide locations (the machine's registry hive,
// the Windows directory). $RODUZURA_MACHINE_ROOT moves it, e.g. for tests.
#include <QString>

namespace platform {

// $RODUZURA_MACHINE_ROOT when set and not empty, else /var/lib/roduzura. No trailing "/".
QString MachineFolder();

// Stand-in for GetWindowsDirectoryW: MachineFolder() + "/windows", created when missing
// (a Windows directory always exists). No trailing "/".
QString WindowsDirectory();

}  // namespace platform
