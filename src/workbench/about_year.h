#pragma once
// The about box's year line carries "XXXX" where the current year belongs.
#include <QString>

namespace workbench {

// `text` with its first "XXXX" replaced by the four-digit year; unchanged when
// there is none.
QString PutYear(const QString& text, int year);

}  // namespace workbench
