/*
 * Holds the shared install state that ReadInstallLog fills and the passes read, and views of each
 * file entry. Each entry's Target is sorted into an application-data target, a marker or a caption
 * by comparing its raw bytes. Name and Target become text by widening through the ANSI code page,
 * and become paths by also turning "\" into "/".
 */
#include "installer/install_state.h"

#include <algorithm>

#include "platform/ansi_codepage.h"

namespace installer {

QString SetupDir;
QString ProductName;
QString ProductFolder;
QString DefaultDestination;
QString StartMenuGroup;
std::uint16_t FileCount = 0;
std::array<InstallFileEntry, kMaxInstallFiles> InstallFileTable;
TInstallMode InstallMode = TInstallMode::MachineWide;
QString WindowsDir;

namespace {
constexpr char kAppDataPrefix[] = "APPDATA\\";
// Length without the terminating null, so mid() starts right after the backslash.
constexpr qsizetype kAppDataPrefixSize = sizeof kAppDataPrefix - 1;
}  // namespace

QString LocalSeparators(QString text) { return text.replace('\\', '/'); }

QString InstallFileEntry::NameText() const { return platform::AnsiToUnicode(Name); }

QString InstallFileEntry::TargetText() const { return platform::AnsiToUnicode(Target); }

QString InstallFileEntry::NamePath() const { return LocalSeparators(NameText()); }

bool InstallFileEntry::IsAppDataTarget() const { return Target.startsWith(kAppDataPrefix); }

QString InstallFileEntry::AppDataSubfolder() const {
  // Only the bytes after the prefix are widened, so "APPDATA\Vendor\Cfg" gives "Vendor/Cfg".
  return IsAppDataTarget() ? LocalSeparators(platform::AnsiToUnicode(Target.mid(kAppDataPrefixSize))) : QString();
}

bool InstallFileEntry::IsMarker() const {
  for (const char* marker : {kUninstallerMarker, kExecuteMarker, kAutostartMarker, kNoMarker, kNoIfNotExistMarker}) {
    // The comparison is exact, so "exec!" or "EXEC! " is read as a caption, not a marker.
    if (Target == marker) return true;
  }
  return false;
}

bool InstallFileEntry::HasExeExtension() const {
  // "/" separates folders here as "\" does.
  const QByteArray file = Name.mid(std::max(Name.lastIndexOf('\\'), Name.lastIndexOf('/')) + 1);
  // The dot is searched only in the file part, so a dot in a folder such as "v1.2\setup" is no
  // extension.
  const qsizetype dot = file.lastIndexOf('.');
  if (dot < 0) return false;
  // QByteArray::toUpper changes a to z only.
  return file.mid(dot).toUpper().contains("EXE");
}

void ResetInstallState() {
  SetupDir.clear();
  ProductName.clear();
  ProductFolder.clear();
  DefaultDestination.clear();
  StartMenuGroup.clear();
  FileCount = 0;
  // Every slot is emptied, which keeps the entries past FileCount empty.
  InstallFileTable.fill(InstallFileEntry{});
  // The mode GetProgramBaseFolder leaves in place when neither of its keys opens.
  InstallMode = TInstallMode::MachineWide;
}

}  // namespace installer
