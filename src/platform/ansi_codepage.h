#pragma once
// The system's ANSI code page: Windows-1252 here, converted through glibc's iconv.
#include <QByteArray>
#include <QString>

namespace platform {

// One UTF-16 unit per byte. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same value, as Windows does.
QString AnsiToUnicode(const QByteArray& ansi);

// One byte per UTF-16 unit; a unit that the code page cannot hold becomes "?".
QByteArray UnicodeToAnsi(const QString& text);

}  // namespace platform
