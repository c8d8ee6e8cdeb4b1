#pragma once
// The settings folder: the user's application-data folder followed by
// "Velmora/Kestrune/", or the program's own folder when there is none (or only one
// relative to the current folder).
#include <QString>

namespace settings {

// The folder of the running program file, ending in a separator (the value of `progpath`).
QString ProgramFileFolder();

// The settings folder, always ending in a separator; looked up anew at every call.
// create = true (the writers) makes every missing folder of it; the readers pass false.
// progpath: the program's own folder, taken when no application-data folder can be named.
QString GetProgramDir(const QString& progpath, bool create);

}  // namespace settings
