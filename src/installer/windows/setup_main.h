#pragma once
// The main block of setup, apart from the Qt application that the program's main makes.
#include <QString>
#include <QStringList>

namespace installer {

// Runs setup: `arguments` are those after the program's name, `programFile` the path of
// the running program ("Install.log" lies beside it). Reads the description (a box and
// the end when it cannot), builds the wizard, then installs at once under "-silent" or
// shows the wizard until the install, "Cancel" answered yes, or its close box. Returns
// the exit code: 0 on each of these roads; 1 after an error that nothing else handles
// (shown in an error box). Leaves no window, class or quit message behind.
int SetupMain(const QStringList& arguments, const QString& programFile);

}  // namespace installer
