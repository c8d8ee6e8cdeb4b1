#include "platform/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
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

// `entry` is "<name>.rzsave-" (`stem`) and a tail of six of our characters.
bool IsTemporaryOf(const char* entry, const QByteArray& stem) {
  return std::strlen(entry) == size_t(stem.size()) + kTemporaryTailLength &&
         std::memcmp(entry, stem.constData(), size_t(stem.size())) == 0 &&
         std::strspn(entry + stem.size(), kTailCharacters) == kTemporaryTailLength;
}

// Removes the temporary files of `name` in `folder` that no writer holds: what a
// writer killed before its rename left behind. The names are compared as bytes, as
// the folder lists them: an installer writes many files into one folder.
void RemoveStaleTemporaries(const QString& folder, const QString& name) {
  DIR* dir = ::opendir(Native(folder).constData());
  if (dir == nullptr) return;
  const QByteArray stem = Native(name + kTemporaryMark);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, stem)) continue;
    const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

// A new temporary file beside the target, locked as long as it is open.
int CreateTemporary(const QString& stem, mode_t mode, QString& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString tail;
    for (int i = 0; i < kTemporaryTailLength; ++i) {
      tail += QChar(kTailCharacters[QRandomGenerator::global()->bounded(int(sizeof kTailCharacters) - 1)]);
    }
    path = stem + kTemporaryMark + tail;
    const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

// A replaced file keeps its owner and group where this process may give them away.
void KeepOwner(int fd, const struct stat& old) {
  struct stat created {};
  if (::fstat(fd, &created) != 0 || (created.st_uid == old.st_uid && created.st_gid == old.st_gid)) return;
  // Refused unless this process is privileged: the new file stays its own then.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) return;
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

bool WholeFileWriter::Begin(const QString& path, mode_t newFileMode) {
  Discard();
  error_.clear();
  const QString target = FollowLinks(path);
  if (target.isEmpty()) return Fail(ELOOP);
  struct stat old {};
  const bool exists = ::stat(Native(target).constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    error_ = QStringLiteral("Not a regular file");
    return false;
  }
  if (exists && ::access(Native(target).constData(), W_OK) != 0) return Fail(errno);

  const QString folder = FolderPart(target);
  RemoveStaleTemporaries(folder, target.mid(folder.size()));
  fd_ = CreateTemporary(target, newFileMode, temporary_);
  if (fd_ < 0) return Fail(errno);
  target_ = target;
  if (exists) {
    KeepOwner(fd_, old);  // before the mode: giving a file away clears its set-id bits
    if (::fchmod(fd_, old.st_mode & 07777) != 0) return Fail(errno);
  }
  return true;
}

bool WholeFileWriter::Write(const char* data, qsizetype size) {
  if (fd_ < 0) return false;
  return WriteAll(fd_, data, size) || Fail(errno);
}

bool WholeFileWriter::Commit() {
  if (fd_ < 0) return false;
  // The flush must succeed before the rename: a file the disk may not hold must not
  // take the old one's place.
  if (::fdatasync(fd_) != 0) return Fail(errno);
  if (::rename(Native(temporary_).constData(), Native(target_).constData()) != 0) return Fail(errno);
  // After a good flush a failed close loses nothing; the lock ends with it.
  ::close(fd_);
  fd_ = -1;
  return true;
}

void WholeFileWriter::Discard() {
  if (fd_ < 0) return;
  ::unlink(Native(temporary_).constData());
  ::close(fd_);
  fd_ = -1;
}

bool WholeFileWriter::Fail(int code) {
  error_ = Reason(code);
  Discard();
  return false;
}

WholeFileWrite ReplaceWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  WholeFileWriter writer;
  WholeFileWrite result = WholeFileWrite::Written;
  if (!writer.Begin(path)) {
    result = WholeFileWrite::NotCreated;
  } else if (!writer.Write(bytes.constData(), bytes.size()) || !writer.Commit()) {
    result = WholeFileWrite::Failed;
  }
  if (result != WholeFileWrite::Written && error != nullptr) *error = writer.Error();
  return result;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  return ReplaceWholeFile(path, bytes) == WholeFileWrite::Written;
}

}  // namespace platform
