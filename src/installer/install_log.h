#pragma once
// The install description "Install.log" beside setup, and the install mode.
#include <QByteArray>
#include <QString>
#include <functional>

namespace installer {

// Sets SetupDir to the folder of `programFile`, reads SetupDir + "Install.log" into the
// install state and decides the install mode. False when the file cannot be read or
// is damaged; the caller reports that. Registry errors of the mode decision pass through.
// A description whose product folder, start-menu group, Name or Target has a ".." part
// counts as damaged: it would put files or links outside the folders they belong in.
bool ReadInstallLog(const QString& programFile);

// The reading itself, over the file's bytes; `baseFolder` is asked once, after line 4,
// for the base folder of the default destination. The file is read whole before the
// install state changes: a damaged one leaves it as it was.
bool ParseInstallLog(const QByteArray& bytes, const std::function<QString()>& baseFolder);

// Machine-wide when the machine's CurrentVersion key opens with full access (base folder:
// its ProgramFilesDir), else per-user when the user's "Volatile Environment" key does
// (base folder: its APPDATA), else the mode stays and the base folder is kFallbackBaseFolder.
// Ends with "/" unless empty. Sets InstallMode.
QString GetProgramBaseFolder();

// This platform's stand-in for the fixed "c:\programs\".
inline const QString kFallbackBaseFolder = QStringLiteral("/opt/programs/");

}  // namespace installer
