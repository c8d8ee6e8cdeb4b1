#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "platform/regular_file.h"

namespace platform {
namespace {

const QString kTemporaryMark = QStringLiteral(".rzsave-");
constexpr int kTemporaryTailLength = 6;
constexpr char kTailCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool IsTemporaryOf(const QString& entry, const QString& name) {
  if (entry.size() != name.size() + kTemporaryMark.size() + kTemporaryTailLength) return false;
  if (!entry.startsWith(name + kTemporaryMark)) return false;
  for (const QChar c : entry.right(kTemporaryTailLength)) {
    if (c.unicode() > 0x7F || std::strchr(kTailCharacters, char(c.unicode())) == nullptr) return false;
  }
  return true;
}

// Removes the temporary files of `name` in `folder` that no writer holds: what a
// writer killed before its rename left behind.
void RemoveStaleTemporaries(const QString& folder, const QString& name) {
  const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (!IsTemporaryOf(entry, name)) continue;
    const QString path = folder + '/' + entry;
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(Native(path).constData());
    }
    ::close(fd);
  }
}

// A new temporary file beside the target, locked as long as it is open.
int CreateTemporary(const QString& stem, QString& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString tail;
    for (int i = 0; i < kTemporaryTailLength; ++i) {
      tail += QChar(kTailCharacters[QRandomGenerator::global()->bounded(int(sizeof kTailCharacters) - 1)]);
    }
    path = stem + kTemporaryMark + tail;
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Another writer's clean-up may have taken it between the creation and the lock.
    struct stat st {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size_t(size));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

}  // namespace

WholeFileWrite ReplaceWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  const auto fail = [&](WholeFileWrite result, int code) {
    if (error != nullptr) *error = code == EINVAL ? QStringLiteral("Not a regular file") : Reason(code);
    return result;
  };
  const QString target = FollowLinks(QFileInfo(path).absoluteFilePath());
  if (target.isEmpty()) return fail(WholeFileWrite::NotCreated, ELOOP);
  struct stat old {};
  const bool exists = ::stat(Native(target).constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return fail(WholeFileWrite::NotCreated, EINVAL);
  if (exists && ::access(Native(target).constData(), W_OK) != 0) return fail(WholeFileWrite::NotCreated, errno);

  const QFileInfo info(target);
  RemoveStaleTemporaries(info.absolutePath(), info.fileName());
  QString temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return fail(WholeFileWrite::NotCreated, errno);
  const auto discard = [&] {
    const int code = errno;
    ::unlink(Native(temporary).constData());
    ::close(fd);
    return fail(WholeFileWrite::Failed, code);
  };
  // The flush must succeed before the rename: a file the disk may not hold must not
  // take the old one's place.
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) return discard();
  if (!WriteAll(fd, bytes.constData(), bytes.size())) return discard();
  if (::fdatasync(fd) != 0) return discard();
  if (::rename(Native(temporary).constData(), Native(target).constData()) != 0) return discard();
  // After a good flush a failed close loses nothing; the lock ends with it.
  ::close(fd);
  return WholeFileWrite::Written;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  return ReplaceWholeFile(path, bytes) == WholeFileWrite::Written;
}

}  // namespace platform
