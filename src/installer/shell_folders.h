#pragma once
// The folders that receive the start-menu and desktop links.
#include <QString>

class QWidget;

namespace installer {

// The "Programs" value of the user's Explorer "Shell Folders" key, exactly as stored;
// empty when the key does not open with full access or the value is missing. A value
// that is not a string raises the registry's "Invalid data type for 'Programs'".
QString ReadProgramsFolder();

// The path of the shell special folder `Csidl` (platform/specialfolder.h), as the lookup
// names it; empty when it cannot be named. When the shell's allocator cannot be had,
// an error box says so and the result is empty. `Owner` is the window the box belongs to.
QString GetShellFolder(QWidget* Owner, int Csidl);

}  // namespace installer
