#pragma once
// Replaces a file's contents as a whole: a temporary file beside it, flushed to the
// disk and renamed over the old one only when every byte was written and the flush
// succeeded. A failed or interrupted write leaves the old file as it was.
//
// - The name's symbolic links are followed: the file they lead to is replaced and the
//   links stay. A name that leads to something other than a regular file (a device, a
//   FIFO, a folder) is not replaced (regular_file.h).
// - The temporary file is "<name>.rzsave-XXXXXX". One that a killed writer left behind
//   is removed at the next write of the same file; one that a running writer holds
//   (it keeps a lock on it) is left alone.
// - A new file gets the permissions the umask allows; a replaced one keeps its own.
#include <QByteArray>
#include <QString>

namespace platform {

// False when the file could not be created or any byte could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same, telling the two failures apart for writers that treat them differently.
enum class WholeFileWrite {
  Written,
  NotCreated,  // folder missing or not writable, the old file read-only, or no regular file
  Failed,      // a byte could not be written, the flush failed, or the rename did
};
// `error`, when given, receives the reason of a failure.
WholeFileWrite ReplaceWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
