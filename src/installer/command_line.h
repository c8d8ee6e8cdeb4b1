#pragma once
// The command line of setup: its one switch.
#include <QString>
#include <QStringList>

namespace installer {

inline const QString kSilentSwitch = QStringLiteral("-silent");

// True when `arguments` (those after the program's name) hold "-silent" as the whole
// first argument or else the whole second one, in this case; later ones are not looked at.
bool IsSilentRun(const QStringList& arguments);

}  // namespace installer
