// The "Install.log" reader on arbitrary bytes: no crash, the limits of the install state
// hold whatever the file says, and an accepted file names no path part "..".
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "installer/install_log.h"
#include "installer/install_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace installer;
  ResetInstallState();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const bool ok = ParseInstallLog(bytes, [] { return QStringLiteral("/opt/"); });
  if (ProductName.size() > kDisplayTextUnits) __builtin_trap();
  const auto climbs = [](const QString& text) { return LocalSeparators(text).split(u'/').contains(".."); };
  if (ok && (DefaultDestination != "/opt/" + LocalSeparators(ProductFolder) || climbs(StartMenuGroup)))
    __builtin_trap();
  if (FileCount > kMaxInstallFiles) __builtin_trap();
  for (const InstallFileEntry& entry : InstallFileTable) {
    if (entry.Name.size() > kEntryBytes || entry.Target.size() > kEntryBytes) __builtin_trap();
    if (entry.NamePath().contains('\\') || entry.AppDataSubfolder().contains('\\')) __builtin_trap();
    if (ok && (climbs(entry.NameText()) || climbs(entry.TargetText()))) __builtin_trap();
  }
  if (ok && bytes.left(33) != "Velmora Wendrel 2.0 - Install.log") __builtin_trap();
  return 0;
}
