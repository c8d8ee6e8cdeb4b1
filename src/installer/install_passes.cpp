#include "installer/install_passes.h"

#include <QDir>
#include <QFileInfo>

#include "installer/copy_file.h"
#include "installer/folders.h"
#include "installer/install_state.h"
#include "installer/shell_folders.h"
#include "installer/shell_link.h"
#include "installer/uninstall_entry.h"
#include "platform/change_notify.h"
#include "platform/shell.h"
#include "platform/shelllink.h"
#include "platform/specialfolder.h"

namespace installer {
namespace {

const InstallFileEntry& Entry(int i) { return InstallFileTable[size_t(i)]; }

// A link in `folder` to `target`, started in the destination; none without a folder.
void MakeLink(const QString& folder, const QString& linkName, const QString& target, const InstallChoices& run) {
  if (folder.isEmpty()) return;
  const QString linkFile = folder + linkName;
  CreateShellLink(linkFile, QString(), target, QString(), run.DestinationDir, QString(), 0, platform::SW_SHOW, 0);
  platform::SHChangeNotify(platform::SHCNE_CREATE, platform::SHCNF_PATHW, linkFile);
  platform::SHChangeNotify(platform::SHCNE_UPDATEDIR, platform::SHCNF_PATHW | platform::SHCNF_FLUSH,
                           FolderPart(linkFile));
}

// An entry with a caption whose file is a program gets a desktop link too, and the last one
// is started at the end. Where the install description comes from, a program is a name whose
// extension holds "EXE"; programs here carry no extension, so also a file without one that
// the medium holds as a program to run.
bool IsProgram(const InstallFileEntry& entry) {
  if (entry.HasExeExtension()) return true;
  const QFileInfo file(SetupDir + entry.NamePath());
  return !file.fileName().contains(u'.') && file.isFile() && file.isExecutable();
}

}  // namespace

void CopyPass(const InstallChoices& run) {
  for (int i = 0; i < FileCount; ++i) {
    const InstallFileEntry& entry = Entry(i);
    const QString name = entry.NamePath();
    const QString source = SetupDir + name;
    if (entry.IsAppDataTarget()) {
      const QString rest = entry.AppDataSubfolder();
      // Without an absolute one (no HOME, or a relative one) the copy would land in the current folder.
      if (!IsAbsoluteFolder(run.AppDataDir)) {
        ShowCopyError(source, rest + name);
        continue;
      }
      ForceDirs(FolderPart(run.AppDataDir + rest));
      CopyOneFile(source, run.AppDataDir + rest + name);
    } else if (entry.Target == kUninstallerMarker && InstallMode == TInstallMode::MachineWide) {
      CopyOneFile(source, WindowsDir + name);
      WriteUninstallEntry(name, run.DestinationDir);
    } else {
      // One sub-folder level; a deeper one fails to copy and is reported.
      if (name.contains('/')) QDir().mkdir(FolderPart(run.DestinationDir + name));
      CopyOneFile(source, run.DestinationDir + name);
    }
  }
}

QString GroupFolder() {
  const QString programs = ReadProgramsFolder();
  if (!IsAbsoluteFolder(programs)) return {};
  ForceDirs(programs);
  const QString group = WithFinalSlash(programs) + LocalSeparators(StartMenuGroup) + QStringLiteral("/");
  QDir().mkdir(group);
  return group;
}

QString DesktopFolder() {
  const QString desktop = WithFinalSlash(GetShellFolder(nullptr, platform::CSIDL_DESKTOPDIRECTORY));
  return IsAbsoluteFolder(desktop) ? desktop : QString();
}

QString ShortcutPass(const InstallChoices& run, const QString& groupFolder, const QString& desktopFolder) {
  QString programToStart;
  for (int i = 0; i < FileCount; ++i) {
    const InstallFileEntry& entry = Entry(i);
    const QString target = run.DestinationDir + entry.NamePath();
    if (entry.IsMarker() || entry.IsAppDataTarget()) {
      if (entry.Target == kUninstallerMarker && InstallMode == TInstallMode::PerUser) {
        MakeLink(groupFolder, QStringLiteral("Uninstall.lnk"), target, run);
      }
      continue;
    }
    const QString linkName = LocalSeparators(entry.TargetText()) + QStringLiteral(".lnk");
    MakeLink(groupFolder, linkName, target, run);
    if (IsProgram(entry)) {
      programToStart = target;
      if (run.desktopChoice) MakeLink(desktopFolder, linkName, target, run);
    }
  }
  return programToStart;
}

void ExecPass(const InstallChoices& run) {
  for (int i = 0; i < FileCount; ++i) {
    const InstallFileEntry& entry = Entry(i);
    if (entry.Target != kExecuteMarker) continue;
    platform::ShellExecute({QStringLiteral("open"), run.DestinationDir + entry.NamePath(), QString(), QString()});
  }
}

}  // namespace installer
