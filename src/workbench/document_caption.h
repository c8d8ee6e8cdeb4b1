#pragma once
// The main window's caption: the base caption, then the project's file name (or
// the untitled name) in brackets, with "*" while the project has unsaved changes.
#include <QString>

namespace workbench {

// maincap + " - [" + name + ("*]" | "]"), name being afilename without its folder,
// or `untitled` when afilename is empty.
QString DocumentCaption(const QString& maincap, const QString& afilename, bool changed, const QString& untitled);

}  // namespace workbench
