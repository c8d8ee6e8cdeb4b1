#pragma once
// The mouse cursor of the whole application while a long step runs on the GUI thread.
// Without a GUI application (core tests, tools) both calls do nothing.

namespace platform {

void SetWaitCursor();   // IDC_WAIT over every window of the program
void SetArrowCursor();  // back to each window's own cursor

}  // namespace platform
