#pragma once
// ShellExecute "open": a web address or document goes to xdg-open, a program is
// started directly in its working folder without waiting. Tests record instead.
#include <QString>

namespace platform {

struct ShellRequest {
  QString operation;  // "open"
  QString file;
  QString parameters;
  QString directory;
};

class ShellService {
 public:
  virtual ~ShellService() = default;
  virtual bool Execute(const ShellRequest& request) = 0;
};

// True when the program or opener could be started.
bool ShellExecute(const ShellRequest& request);

// Installs `service` (not owned); nullptr restores the real one.
void SetShellService(ShellService* service);

}  // namespace platform
