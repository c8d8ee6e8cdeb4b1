// The "Install.log" reader on arbitrary bytes: no crash, and the limits of the
// install state hold whatever the file says.
#include <cstddef>
#include <cstdint>

#include "installer/install_log.h"
#include "installer/install_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace installer;
  ResetInstallState();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const bool ok = ParseInstallLog(bytes, [] { return QStringLiteral("/opt/"); });
  if (ProductName.size() > kDisplayTextUnits || DefaultDestination.size() > kDisplayTextUnits) __builtin_trap();
  if (FileCount > kMaxInstallFiles) __builtin_trap();
  for (const InstallFileEntry& entry : InstallFileTable) {
    if (entry.Name.size() > kEntryBytes || entry.Target.size() > kEntryBytes) __builtin_trap();
    if (entry.NamePath().contains('\\') || entry.AppDataSubfolder().contains('\\')) __builtin_trap();
  }
  if (ok && bytes.left(33) != "Velmora Wendrel 2.0 - Install.log") __builtin_trap();
  return 0;
}
