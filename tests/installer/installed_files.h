#pragma once
// What the installer's tests read back: files, folders, desktop entries and the copy
// error's text.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// A file's bytes; "<missing>" when it cannot be read.
QByteArray ReadFile(const QString& path);

// Every file below `folder` (hidden ones too), relative to it, sorted.
QStringList FilesBelow(const QString& folder);

// The exit code of desktop-file-validate for `file`, its output in `output`.
int ValidateDesktopEntry(const QString& file, QString* output = nullptr);

// The text of the copy error box for a copy from `source` to `dest`.
QString CopyErrorText(const QString& source, const QString& dest);

}  // namespace testsupport
