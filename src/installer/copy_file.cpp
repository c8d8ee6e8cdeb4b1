#include "installer/copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "installer/progress_status.h"
#include "platform/cursor.h"
#include "platform/messagebox.h"
#include "platform/regular_file.h"
#include "platform/whole_file.h"

namespace installer {

StatusField ProgressStatus;

namespace {

QString StatusText(const QString& source, const QString& dest) {
  return QStringLiteral("Copy ") + source + QStringLiteral("\r to \r") + dest + QStringLiteral("...");
}

// The path names the file that is open as `fd` (the same file, or a link to it).
bool SameFile(int fd, const QString& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// A new file is readable and writable for all, as umask allows; it is executable
// where the source is, so an installed program can be started.
mode_t NewFileMode(int sourceFd) {
  struct stat st {};
  const mode_t exec = ::fstat(sourceFd, &st) == 0 ? (st.st_mode & 0111) : 0;
  return 0666 | exec;
}

bool CopyBlocks(int source, platform::WholeFileWriter& dest) {
  char buffer[kCopyBlockBytes];
  for (;;) {
    const ssize_t got = ::read(source, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!dest.Write(buffer, got)) return false;
  }
}

bool Copy(const QString& sourceFile, const QString& destFile) {
  // Only regular files are copied and written: a folder, a device or a FIFO is refused.
  const int source = platform::OpenRegular(sourceFile, O_RDONLY);
  if (source < 0) return false;
  // One file under two names is reported, not copied onto itself.
  if (SameFile(source, destFile)) {
    ::close(source);
    return false;
  }
  // The destination changes only when the whole copy reached the disk; a failed one
  // leaves the old file as it was, or no file.
  platform::WholeFileWriter dest;
  bool ok = dest.Begin(destFile, NewFileMode(source)) && CopyBlocks(source, dest);
  ok = ::close(source) == 0 && ok;
  return ok && dest.Commit();
}

}  // namespace

void ShowCopyError(const QString& SourceFile, const QString& DestFile) {
  platform::MessageBox(QStringLiteral("Error while copying the file \r\n") + SourceFile +
                           QStringLiteral("\r\n to \r\n") + DestFile +
                           QStringLiteral(" ! This probably means that the program is still running. "
                                          "Terminate the program or restart your computer."),
                       QString(), platform::MB_OK | platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
}

void CopyOneFile(const QString& SourceFile, const QString& DestFile) {
  ProgressStatus.SetText(StatusText(SourceFile, DestFile));
  platform::SetWaitCursor();
  const bool copied = Copy(SourceFile, DestFile);
  // Back to the arrow on every road: the override would otherwise stay over the error box.
  platform::SetArrowCursor();
  if (!copied) ShowCopyError(SourceFile, DestFile);
}

}  // namespace installer
