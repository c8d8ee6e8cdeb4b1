#pragma once
// Folders of the install: existence, creation of a whole chain, the user's
// application-data folder. Paths use "/".
#include <QString>

#include "platform/regular_file.h"

namespace installer {

// True when `Path` names an existing folder (not a file, not nothing).
bool DirExists(const QString& Path);

// Creates the folder and every missing parent; true when it exists afterwards.
// "" is false; "/" is true without creating anything; a relative name is taken from the
// current folder, and a single relative name that does not exist is false.
bool ForceDirs(const QString& Path);

// The user's application-data folder with a final "/"; empty when it cannot be named.
QString GetAppDataFolder();

// `folder` with a final "/" unless it is empty or has one.
QString WithFinalSlash(QString folder);

// Everything up to and including the last "/"; empty for a plain name.
using platform::FolderPart;

// A folder the install may write into: an absolute path. A relative one would be taken
// from whatever folder setup was started in.
bool IsAbsoluteFolder(const QString& folder);

}  // namespace installer
