#pragma once
// What "Install.log" supplies, and the folders the installer's procedures share.
// Filled once at start-up by ReadInstallLog (and the main block); read-only afterwards.
// Folder paths use "/" and end with one.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace installer {

enum class TInstallMode { MachineWide, PerUser };

constexpr int kMaxInstallFiles = 200;
constexpr int kEntryBytes = 99;         // each entry line keeps its first 99 bytes
constexpr int kDisplayTextUnits = 127;  // ProductName

// One listed file: two ANSI texts of at most 99 bytes, as they stand in "Install.log".
struct InstallFileEntry {
  QByteArray Name;    // path relative to SetupDir, "\" between folder and file
  QByteArray Target;  // a shortcut caption, a marker or "APPDATA\" + a subfolder

  QString NameText() const;  // widened through the ANSI code page
  QString TargetText() const;
  QString NamePath() const;          // NameText() with "/" for "\"
  bool IsAppDataTarget() const;      // Target begins with "APPDATA\"
  QString AppDataSubfolder() const;  // the rest after "APPDATA\", with "/" for "\"
  bool IsMarker() const;             // Target is one of the markers below
  // The extension of Name's file part (from its last "."), in ASCII capitals, holds "EXE".
  bool HasExeExtension() const;
};

// Markers a Target can be, compared exactly with the whole field.
inline constexpr char kUninstallerMarker[] = "DEINST!";
inline constexpr char kExecuteMarker[] = "EXEC!";
inline constexpr char kAutostartMarker[] = "AUTOSTART!";
inline constexpr char kNoMarker[] = "NEIN!";
inline constexpr char kNoIfNotExistMarker[] = "NEINIFNOTEXIST!";

extern QString SetupDir;            // folder of the running setup program
extern QString ProductName;         // line 3, at most 127 units
extern QString ProductFolder;       // line 4 without a leading "C:\PROGRAMME\"
extern QString DefaultDestination;  // base folder of the install mode + ProductFolder
extern QString StartMenuGroup;      // line 5
extern std::uint16_t FileCount;     // 0 to 200
// Entry i of the file (1 to FileCount) is InstallFileTable[i - 1]; the rest stay empty.
extern std::array<InstallFileEntry, kMaxInstallFiles> InstallFileTable;
extern TInstallMode InstallMode;  // machine-wide until GetProgramBaseFolder decides
extern QString WindowsDir;        // the Windows directory, set by the main block

// "\" -> "/": where a text of the install description becomes a path here.
QString LocalSeparators(QString text);

// Clears what ReadInstallLog fills (not WindowsDir, which the main block sets before it).
void ResetInstallState();

}  // namespace installer
