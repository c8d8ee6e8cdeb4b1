#pragma once
// The passes of the install run over InstallFileTable, in the order the run makes them:
// copies, the group and desktop folders, links, the "EXEC!" entries. Widget-free: the
// copy reports through ProgressStatus and the message-box service.
#include <QString>

namespace installer {

// What the user chose in the wizard (or its initial values under "-silent").
struct InstallChoices {
  bool desktopChoice = true;  // "Create shortcut icon on desktop"
  bool startChoice = true;    // "Start the program after installation"
  QString DestinationDir;     // absolute, with a final "/"
  QString EmailAddress;
  QString AppDataDir;  // GetAppDataFolder(): empty when there is none
};

// Copies every entry from SetupDir: "APPDATA\" entries into AppDataDir (their folder made
// first), "DEINST!" in machine-wide mode into WindowsDir with its uninstall entry, the
// rest into DestinationDir (one sub-folder level made). A failed copy has shown its box and
// the pass goes on. Without an application-data folder (or with a relative one) an
// "APPDATA\" entry is reported as a failed copy: it is not put into the current folder.
void CopyPass(const InstallChoices& run);

// The folder that receives the start-menu links: the Programs folder (made when missing)
// + StartMenuGroup + "/", made as a single folder. Empty when there is no absolute
// Programs folder: then no start-menu link is made.
QString GroupFolder();

// The user's desktop folder with a final "/"; empty when it does not exist or is named
// relative to the current folder (a relative HOME).
QString DesktopFolder();

// Makes the start-menu links (per-user "Uninstall.lnk" and one per caption) and, when
// desktopChoice is set, the desktop links of captions whose file is a program: its name's
// extension holds "EXE", or, as programs here carry none, it has no extension and the
// medium holds it as a file that can be run. A link whose folder is empty is not made.
// Returns the program to start: the last such entry, empty when there is none.
QString ShortcutPass(const InstallChoices& run, const QString& groupFolder, const QString& desktopFolder);

// Starts every "EXEC!" entry from DestinationDir, in table order, without waiting.
void ExecPass(const InstallChoices& run);

}  // namespace installer
