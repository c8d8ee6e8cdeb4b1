#pragma once
// Where the main window's form storage keeps its values in the user's registry.
#include <QString>

namespace workbench {

// "Software\" and the program file's name without folder and extension
// ("Software\Roduzura" for the shipped program).
QString FormStorageKey(const QString& programFile);

}  // namespace workbench
