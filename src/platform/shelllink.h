#pragma once
// Shell links as freedesktop desktop entries: what would be "Name.lnk" is written as
// "Name.desktop" in the same folder, an application entry that starts the target, or
// opens it with xdg-open when it is a file that cannot be run (a document).
#include <QString>
#include <cstdint>

namespace platform {

constexpr int SW_SHOW = 5;

struct ShellLink {
  QString description;             // Comment, when not empty
  QString target;                  // the program, first word of Exec
  QString arguments;               // a command line, split into words after the program
  QString workingDir;              // Path, when not empty
  QString iconFile;                // Icon; when empty, the target's own icon (ProgramIconFile)
  std::int32_t iconIndex = 0;      // an icon file here holds one icon: not written
  std::int32_t showCmd = SW_SHOW;  // desktop entries have no show command: not written
  std::uint16_t hotKey = 0;        // nor a hot key: not written
};

// A link without an icon file shows its target's own icon. A program here carries none
// in its file: its icon is the picture beside it named as the program plus ".png". The
// picture's absolute path, or empty when there is none.
QString ProgramIconFile(const QString& target);

// linkFile with a final ".lnk" (any case) replaced by ".desktop", or ".desktop" appended.
QString DesktopEntryFile(const QString& linkFile);

// The entry's text. Name is the link's file name without ".lnk" (the target's file
// name when that is empty).
QByteArray DesktopEntryText(const ShellLink& link, const QString& linkFile);

// Writes DesktopEntryFile(linkFile) whole, replacing an existing one, with mode 0755.
// False when it cannot be written (its folder missing or not writable); nothing is left behind.
bool SaveShellLink(const ShellLink& link, const QString& linkFile);

}  // namespace platform
