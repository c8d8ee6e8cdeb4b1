#pragma once
// Shell links of the installer, and the COM start and end that frame them.
#include <QString>
#include <cstdint>

namespace installer {

// Writes the link LinkFile (a ".lnk" name; written as a desktop entry, see
// platform/shelllink.h). Description, WorkingDir and IconFile (with IconIndex) are set
// only when not empty, HotKey only when not zero. True when the link was written;
// false, writing nothing, when its folder is missing or cannot be written.
bool CreateShellLink(const QString& LinkFile, const QString& Description, const QString& LinkTarget,
                     const QString& Arguments, const QString& WorkingDir, const QString& IconFile,
                     std::int32_t IconIndex, std::int32_t ShowCmd, std::uint16_t HotKey);

// COM for the installer's thread. InitComLibrary throws std::runtime_error
// "CoInitialize failed (0xXXXXXXXX)" when it cannot be started.
void InitComLibrary();
void DoneComLibrary();

// Starts COM for its lifetime; the main block holds one before anything else.
class ComLibraryUnit {
 public:
  ComLibraryUnit() { InitComLibrary(); }
  ~ComLibraryUnit() { DoneComLibrary(); }
  ComLibraryUnit(const ComLibraryUnit&) = delete;
  ComLibraryUnit& operator=(const ComLibraryUnit&) = delete;
};

}  // namespace installer
