#include "platform/whole_file.h"

#include <QSaveFile>

namespace platform {

WholeFileWrite ReplaceWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile out(path);
  const auto fail = [&](WholeFileWrite result) {
    if (error != nullptr) *error = out.errorString();
    return result;
  };
  // Unbuffered, so a short write (disk full, file size limit) shows in write()'s count;
  // through Qt's buffer it would be committed as a cut file.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(WholeFileWrite::NotCreated);
  if (out.write(bytes) != bytes.size()) {
    const WholeFileWrite result = fail(WholeFileWrite::Failed);
    out.cancelWriting();
    return result;
  }
  return out.commit() ? WholeFileWrite::Written : fail(WholeFileWrite::Failed);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  return ReplaceWholeFile(path, bytes) == WholeFileWrite::Written;
}

}  // namespace platform
