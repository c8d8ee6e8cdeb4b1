#pragma once
// The mouse cursor of the whole application while a long step runs on the GUI thread.
// The program's main block installs the Qt cursor (platform/qt/qt_defaults.h); without
// it (core tests, tools) both calls do nothing.

namespace platform {

void SetWaitCursor();   // IDC_WAIT over every window of the program
void SetArrowCursor();  // back to each window's own cursor

class CursorService {
 public:
  virtual ~CursorService() = default;
  virtual void SetWait() = 0;
  virtual void SetArrow() = 0;
};

// Installs `service` (not owned); nullptr leaves the cursor alone again.
void SetCursorService(CursorService* service);

}  // namespace platform
