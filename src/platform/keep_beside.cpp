/*
 * Keeps a file's current bytes under a second name beside it, first as a hard link and otherwise
 * as a copy, trying numbered names in turn up to kMaxNames.
 */
#include "platform/keep_beside.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "platform/regular_file.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

constexpr int kMaxNames = 1000;

bool Exists(const QString& path) {
  struct stat st {};
  // lstat counts a link of any kind as existing, even a dangling one, so such a name is never
  // taken.
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The bytes written to `name`, which must not exist yet.
bool CopyTo(const QString& file, const QString& name) {
  QFile in;
  if (!OpenRegularFile(in, file, QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  // The name is checked again just before the write, so an entry that appeared in the meantime is
  // not replaced.
  return in.error() == QFileDevice::NoError && !Exists(name) && WriteWholeFile(name, bytes);
}

}  // namespace

bool KeepBeside(const QString& path, const QString& suffix, QString* kept) {
  const QString file = FollowLinks(path);
  // When there is no file, there is nothing to keep, and that counts as success.
  if (file.isEmpty() || !Exists(file)) return true;
  if (IsNonRegularFile(file)) return false;
  for (int n = 1; n <= kMaxNames; ++n) {
    const QString name = file + suffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
    const bool done = ::link(QFile::encodeName(file).constData(), QFile::encodeName(name).constData()) == 0;
    // A taken name moves on to the next number. Any other link failure falls back to copying under
    // this same name.
    if (!done && errno == EEXIST) continue;
    if (!done && !CopyTo(file, name)) return false;
    if (kept != nullptr) *kept = name;
    return true;
  }
  // When all 1000 names are taken, nothing is kept.
  return false;
}

}  // namespace platform
