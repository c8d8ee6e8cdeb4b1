/*
 * Asks the platform for a special folder's path, and leaves the path empty whenever the lookup
 * fails.
 */
#include "settings/special_folder_path.h"

#include "platform/specialfolder.h"

namespace settings {

SpecialFolder GetSpecialFolderPath(int csidl) {
  SpecialFolder result;
  result.found = platform::SpecialFolderLocation(csidl, result.path);
  if (!result.found) result.path.clear();
  return result;
}

}  // namespace settings
