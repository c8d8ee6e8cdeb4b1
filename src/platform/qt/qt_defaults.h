#pragma once
// The Qt side of the platform's services: message boxes, open, save and folder
// dialogs, the wait cursor, the fonts the windows ask for and Qt's own texts in the
// user's language. The core part (src/platform) only knows the services' interfaces;
// each program's main block installs these once its QApplication exists, and so does
// the entry point of the widget tests.
#include <QLocale>

#include "platform/cursor.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"

namespace platform::qt {

// Makes the three services below the defaults, installs the font substitutes, loads
// Qt's translation for the system's language and starts the drawing threads; waits for
// them unless told not to, and then the caller calls WaitForDrawingThreads itself (a
// program that has windows to make meanwhile).
enum class DrawingThreads { kWait, kLater };
void InstallQtDefaults(DrawingThreads wait = DrawingThreads::kWait);

MessageBoxService& QtMessageBoxes();  // QMessageBox over the active window
FileDialogService& QtFileDialogs();   // QFileDialog over the active window
CursorService& QtCursor();            // the application's override cursor

// The windows were designed in 8-point Tahoma (setup's in MS Sans Serif), which this
// platform does not have: a free font of nearly the same widths stands in for both
// (DejaVu Sans Condensed, else DejaVu Sans), so their texts fit the boxes they were laid
// out for.
void InstallFontSubstitutes();

// Qt's own texts (the buttons of a message box, the file dialogs) in the language of
// `locale`, as the system's own boxes show them; false when Qt has no translation for
// it, and then they stay English.
bool InstallQtTranslation(const QLocale& locale = QLocale::system());

// Qt draws large fills on its global thread pool and waits for them; a pool thread that
// the system cannot start (no address space left for its stack) would leave that wait
// for ever, and the window with it. So the pool's threads are made at the start, while
// there is memory, with small stacks, and kept for the whole run. A thread allocates when
// it first runs, so they are waited for before anything may use up the memory: the wait
// returns how many run.
void StartDrawingThreads();
int WaitForDrawingThreads();

}  // namespace platform::qt
