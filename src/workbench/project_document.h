#pragma once
// The project document's fields. The main window inherits them, so the windows use
// these names as their own, and the document's plain code works on them without widgets.
#include <QString>

#include "common/dynaarray.h"
#include "workbench/option_position.h"

namespace workbench {

struct ProjectDocument {
  // The positions in list order, and the container's current record. The main window
  // creates the container at its creation and frees it with itself.
  TDynaArrayOf<OptionPosition>* roduzura = nullptr;
  OptionPosition* aoption = nullptr;
  QString afilename;     // the open project's file, empty for none
  bool changed = false;  // the project has unsaved changes
  QString maincap;       // the window's base caption, set once at the first showing
};

}  // namespace workbench
