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
// - A new file gets 0666, or the mode given to WholeFileWriter::Begin, as the umask
//   allows; a replaced one keeps its own mode, and its owner and group where this
//   process may give them.
// - The flush costs a few milliseconds a file on a disk.
//
// Plain POSIX, not QSaveFile: Qt 6.4's committed a cut file after a refused write,
// ignored a failed flush, and replaced a device that a link led to.
#include <sys/types.h>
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

// The same writer for contents that come block by block (the installer's copy): Begin,
// Write each block as it comes (straight to the temporary file, no buffer of its own),
// then Commit. A failed Write or Commit removes the temporary file at once and every
// later call fails; so does Discard, and the writer's end without a Commit. The target
// changes only in a successful Commit.
class WholeFileWriter {
 public:
  WholeFileWriter() = default;
  ~WholeFileWriter() { Discard(); }
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // Creates the temporary file for `path`; a target that did not exist will get
  // `newFileMode` as the umask allows. False when the file cannot be created (the
  // NotCreated reasons above).
  bool Begin(const QString& path, mode_t newFileMode = 0666);
  // Writes all `size` bytes, a short write continued; false when they could not be.
  bool Write(const char* data, qsizetype size);
  // Flushes the temporary file and renames it over the target; false when either failed.
  bool Commit();
  // Removes the temporary file; the target stays as it was.
  void Discard();
  // Why the last call failed.
  const QString& Error() const { return error_; }

 private:
  bool Fail(int code);

  int fd_ = -1;
  QString target_;
  QString temporary_;
  QString error_;
};

}  // namespace platform
