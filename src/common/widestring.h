#pragma once
// One text element of the program's binary files: a signed 32-bit little-endian
// count of UTF-16 code units, then the units, 16-bit little-endian, no terminator.
#include <QIODevice>
#include <QStringView>

// Throws EInOutError when a write fails or is short; what was written stays.
void WriteWideString(QIODevice& file, QStringView text);
