#pragma once
// The icon of a program's windows (title bar, task bar, window switcher): the pictures
// the program carries as resources under ":/program_icon/", one file per size. Each
// program's main block installs it; a program without them keeps Qt's own icon. The
// pictures are read when the window system asks for them (LazyFileIcon): offscreen never,
// on X for every size at the first showing, read ahead on a thread while the windows are
// made.
namespace platform::qt {

void InstallProgramIcon();

}  // namespace platform::qt
