#pragma once
// The destination folder the user chooses in the wizard.
#include <QString>

namespace installer {

// The destination a folder picked in the folder dialog gives: that folder, a "/" unless it
// ends with one, and ProductFolder. It is built from the new choice alone, so browsing
// twice never nests ProductFolder.
QString BrowsedDestination(const QString& ChosenFolder);

// What the wizard says when the destination field holds no absolute path (IsAbsoluteFolder):
// an empty or relative destination would put the files wherever setup was started.
inline const QString kDestinationNeededText = QStringLiteral("Please enter the full path of the destination folder.");

}  // namespace installer
