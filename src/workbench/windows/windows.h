#pragma once
// The program's windows, created at start in this order and owned by the
// application until the program ends: main window, option dialog, about box,
// translation editor. The main block and the start-up tests share this.
#include "vcl/application.h"

namespace workbench {

void CreateWindows(vcl::TApplication& application);

}  // namespace workbench
