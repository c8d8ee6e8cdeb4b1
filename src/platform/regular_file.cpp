#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <cerrno>
#include <climits>
#include <cstring>

namespace platform {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool Regular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

QString AbsolutePath(const QString& path) {
  return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + '/' + path;
}

QString FolderPart(const QString& path) { return path.left(path.lastIndexOf('/') + 1); }

QString FollowLinks(const QString& path) {
  QString current = AbsolutePath(path);
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(Native(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    QByteArray target(st.st_size > 0 ? st.st_size + 1 : PATH_MAX, '\0');
    const ssize_t length = ::readlink(Native(current).constData(), target.data(), size_t(target.size()));
    if (length < 0 || length >= target.size()) return current;  // changed under us: let the caller fail
    const QString next = QFile::decodeName(target.left(length));
    // A relative target is taken from the link's own folder, as the system takes it.
    current = QDir::isAbsolutePath(next) ? next : FolderPart(current) + next;
  }
  return {};
}

bool IsNonRegularFile(const QString& path) {
  struct stat st {};
  return ::stat(Native(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

int OpenRegular(const QString& path, int flags, mode_t mode) {
  // Checked before opening, since opening a device can act on it; checked again on the
  // open file, in case the name changed in between.
  if (IsNonRegularFile(path)) {
    errno = EINVAL;
    return -1;
  }
  int fd;
  do {
    fd = ::open(Native(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  if (!Regular(fd)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error) {
  const int fd = OpenRegular(path, mode.testFlag(QIODevice::WriteOnly) ? O_RDWR : O_RDONLY);
  if (fd < 0) {
    if (error != nullptr) {
      *error = errno == EINVAL ? QStringLiteral("Not a regular file") : QString::fromLocal8Bit(std::strerror(errno));
    }
    return false;
  }
  if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    if (error != nullptr) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace platform
