#include "platform/whole_file.h"

#include <QSaveFile>

namespace platform {

WholeFileWrite ReplaceWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile out(path);
  // Unbuffered, so a short write (disk full, file size limit) shows in write()'s count;
  // through Qt's buffer it would be committed as a cut file.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WholeFileWrite::NotCreated;
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return WholeFileWrite::Failed;
  }
  return out.commit() ? WholeFileWrite::Written : WholeFileWrite::Failed;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  return ReplaceWholeFile(path, bytes) == WholeFileWrite::Written;
}

}  // namespace platform
