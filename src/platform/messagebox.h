#pragma once
// One message-box service for both programs. The program's main block installs the
// Qt message box as the default (platform/qt/qt_defaults.h); tests install a scripted
// service that records every box and answers it. Without either, a box is written
// to the error output and answered as if it was closed.
#include <QString>

namespace platform {

// Button and icon flags, and the answers, with the values the programs' callers use.
enum MessageBoxFlags : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_TASKMODAL = 0x2000,
};
constexpr unsigned MB_BUTTONMASK = 0xF;
constexpr unsigned MB_ICONMASK = 0xF0;

enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // caption empty = the program's default title.
  virtual int Show(const QString& text, const QString& caption, unsigned flags) = 0;
};

// Shows a box through the installed service and returns the answer.
int MessageBox(const QString& text, const QString& caption, unsigned flags);

// Installs `service` (not owned) over the default; nullptr restores the default.
void SetMessageBoxService(MessageBoxService* service);

// Installs the default service (not owned); nullptr restores the one without windows.
void SetDefaultMessageBoxService(MessageBoxService* service);

}  // namespace platform
