#pragma once
// The Qt side of the platform's services: message boxes, open, save and folder
// dialogs, and the wait cursor. The core part (src/platform) only knows their
// interfaces; each program's main block installs these once its QApplication
// exists, and so does the entry point of the widget tests.
#include "platform/cursor.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"

namespace platform::qt {

// Makes the three services below the defaults.
void InstallQtDefaults();

MessageBoxService& QtMessageBoxes();  // QMessageBox over the active window
FileDialogService& QtFileDialogs();   // QFileDialog over the active window
CursorService& QtCursor();            // the application's override cursor

}  // namespace platform::qt
