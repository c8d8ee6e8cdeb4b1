/*
 * Copies the call's arguments into a platform shell-link record and saves it to LinkFile. The COM
 * start and end pair is used to frame the thread's link work.
 */
#include "installer/shell_link.h"

#include <stdexcept>

#include "platform/com.h"
#include "platform/shelllink.h"

namespace installer {

bool CreateShellLink(const QString& LinkFile, const QString& Description, const QString& LinkTarget,
                     const QString& Arguments, const QString& WorkingDir, const QString& IconFile,
                     std::int32_t IconIndex, std::int32_t ShowCmd, std::uint16_t HotKey) {
  platform::ShellLink link;
  link.target = LinkTarget;
  link.arguments = Arguments;
  // Empty or zero arguments leave the record's defaults in place.
  if (!WorkingDir.isEmpty()) link.workingDir = WorkingDir;
  if (!IconFile.isEmpty()) {
    link.iconFile = IconFile;
    // The index is set only together with an icon file.
    link.iconIndex = IconIndex;
  }
  link.showCmd = ShowCmd;
  if (!Description.isEmpty()) link.description = Description;
  if (HotKey != 0) link.hotKey = HotKey;
  return platform::SaveShellLink(link, LinkFile);
}

void InitComLibrary() {
  const platform::HRESULT result = platform::CoInitialize();
  // HRESULT failures are negative.
  if (result < 0) {
    // The code is printed as eight hexadecimal digits of its unsigned value.
    throw std::runtime_error(QString::asprintf("CoInitialize failed (0x%.8X)", unsigned(result)).toStdString());
  }
}

// The end call is paired with a successful start.
void DoneComLibrary() { platform::CoUninitialize(); }

}  // namespace installer
