#pragma once
// Folders of the install: existence, creation of a whole chain, the user's
// application-data folder. Paths use "/".
#include <QString>

namespace installer {

// True when `Path` names an existing folder (not a file, not nothing).
bool DirExists(const QString& Path);

// Creates the folder and every missing parent; true when it exists afterwards.
// "" is false; "/" is true without creating anything; a relative name is taken from the
// current folder, and a single relative name that does not exist is false.
bool ForceDirs(const QString& Path);

// The user's application-data folder with a final "/"; empty when it cannot be named.
QString GetAppDataFolder();

}  // namespace installer
