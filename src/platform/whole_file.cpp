#include "platform/whole_file.h"

#include <QSaveFile>

namespace platform {

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile out(path);
  // Unbuffered, so a short write (disk full, file size limit) shows in write()'s count;
  // through Qt's buffer it would be committed as a cut file.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace platform
