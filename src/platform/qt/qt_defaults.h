#pragma once
// The Qt side of the platform's services: message boxes, open, save and folder
// dialogs, the wait cursor and the fonts the windows ask for. The core part
// (src/platform) only knows the services' interfaces; each program's main block
// installs these once its QApplication exists, and so does the entry point of the
// widget tests.
#include "platform/cursor.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"

namespace platform::qt {

// Makes the three services below the defaults and installs the font substitutes.
void InstallQtDefaults();

MessageBoxService& QtMessageBoxes();  // QMessageBox over the active window
FileDialogService& QtFileDialogs();   // QFileDialog over the active window
CursorService& QtCursor();            // the application's override cursor

// The windows were designed in 8-point Tahoma, which this platform does not have: a
// free font of nearly the same widths stands in for it (DejaVu Sans Condensed, else
// DejaVu Sans), so their texts fit the boxes they were laid out for.
void InstallFontSubstitutes();

}  // namespace platform::qt
