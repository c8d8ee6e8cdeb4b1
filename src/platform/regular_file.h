#pragma once
// The rule every reader and writer of the programs follows: a name that exists and,
// once its symbolic links are followed, is not a regular file (a folder, a device, a
// FIFO, a socket) is neither opened nor replaced. The caller reports that as it
// reports a file it cannot open or create. Without the rule a FIFO holds a reader up
// for good, a device feeds it without end, and a writer replaces the device.
#include <sys/types.h>
#include <QFile>
#include <QString>

namespace platform {

// `path` made absolute from the current folder. Its "." and ".." parts stay for the system
// to resolve: after a link, ".." is the parent of the folder the link points to, which a
// path cleaned by its text alone would not name.
QString AbsolutePath(const QString& path);

// Everything up to and including the last "/"; empty for a plain name.
QString FolderPart(const QString& path);

// AbsolutePath(path) with its symbolic links followed, as far as they lead (the last one
// may name nothing yet); empty when they go round in a loop or too deep.
QString FollowLinks(const QString& path);

// True when `path` names something that exists and is not a regular file.
bool IsNonRegularFile(const QString& path);

// open(2) of `path` with `flags` (close-on-exec added) and `mode`, refused when it is not
// a regular file: -1 with errno EINVAL then. A FIFO is never waited on.
int OpenRegular(const QString& path, int flags, mode_t mode = 0);

// The same into a QFile, for reading: `mode` is ReadOnly, or ReadWrite for a reader
// that asks for write access (the file is never created). False with `error` set
// (when given) when the file is missing, not allowed, or not a regular file.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error = nullptr);

}  // namespace platform
