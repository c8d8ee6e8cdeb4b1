#pragma once
// Replaces a file's contents as a whole: a temporary file beside it, renamed over the
// old one only when every byte was written. A failed write leaves the old file as it was.
#include <QByteArray>
#include <QString>

namespace platform {

// False when the folder is missing or not writable, or any byte could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same, telling the two failures apart for writers that treat them differently.
enum class WholeFileWrite {
  Written,
  NotCreated,  // the temporary file could not be made: folder missing or not writable
  Failed,      // it was made, but a byte could not be written or it could not replace the old file
};
// `error`, when given, receives the reason of a failure.
WholeFileWrite ReplaceWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
