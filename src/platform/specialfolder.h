#pragma once
// Shell special folders mapped to this platform's folders.
#include <QString>

namespace platform {

constexpr int CSIDL_DESKTOPDIRECTORY = 16;  // 0x10
constexpr int CSIDL_APPDATA = 26;           // 0x1A

// The folder's path, without a trailing separator; false when it cannot be named
// (neither its environment variable nor HOME gives a path, or csidl is unknown). A relative
// HOME counts as unset, as a relative XDG variable does: nothing is named below the current folder.
//   CSIDL_APPDATA: $XDG_DATA_HOME, else $HOME/.local/share (whether it exists or not)
//   CSIDL_DESKTOPDIRECTORY: XDG_DESKTOP_DIR of user-dirs.dirs, else $HOME/Desktop;
//                           false when that folder does not exist
bool SpecialFolderLocation(int csidl, QString& path);

// The user's configuration folder: $XDG_CONFIG_HOME, else $HOME/.config; empty when
// neither gives a path. Like $XDG_DATA_HOME above, a relative value counts as unset.
QString UserConfigFolder();

}  // namespace platform
