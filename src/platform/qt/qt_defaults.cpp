/*
 * Installs the Qt services, font substitutes and translation, then starts the drawing threads,
 * waiting for them only with kWait.
 */
#include "platform/qt/qt_defaults.h"

namespace platform::qt {

void InstallQtDefaults(DrawingThreads wait) {
  SetDefaultMessageBoxService(&QtMessageBoxes());
  SetDefaultFileDialogService(&QtFileDialogs());
  SetCursorService(&QtCursor());
  InstallFontSubstitutes();
  InstallQtTranslation();
  StartDrawingThreads();
  if (wait == DrawingThreads::kWait) WaitForDrawingThreads();
}

}  // namespace platform::qt
