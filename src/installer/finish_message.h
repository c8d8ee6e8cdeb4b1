#pragma once
// The message at the end of an install that the user watched.
#include <QString>

namespace installer {

inline const QString kFinishCaption = QStringLiteral("Installation finished");

// Three sentences that follow the two choices alone, whatever links were made or
// program was found: that it is complete, what was created, and the start if chosen.
QString FinishText(bool desktopChoice, bool startChoice);

}  // namespace installer
