#pragma once
// The shell special-folder lookup that both programs share.
#include <QString>

namespace settings {

struct SpecialFolder {
  QString path;  // as the platform names it: no separator is added or removed
  bool found = false;
};

// csidl: platform::CSIDL_APPDATA or platform::CSIDL_DESKTOPDIRECTORY.
// With found false the path is empty.
SpecialFolder GetSpecialFolderPath(int csidl);

}  // namespace settings
