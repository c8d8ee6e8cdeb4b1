#include "platform/qt/qt_defaults.h"

namespace platform::qt {

void InstallQtDefaults() {
  SetDefaultMessageBoxService(&QtMessageBoxes());
  SetDefaultFileDialogService(&QtFileDialogs());
  SetCursorService(&QtCursor());
  InstallFontSubstitutes();
  InstallQtTranslation();
  StartDrawingThreads();
}

}  // namespace platform::qt
