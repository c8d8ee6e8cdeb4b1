/*
 * Writes one counted UTF-16 text element: the 4-byte little-endian unit count, then each unit as a
 * 16-bit little-endian value, every write checked by WriteAll.
 */
#include "common/widestring.h"

#include <QByteArray>
#include <QtEndian>

#include "common/errors.h"

namespace {

void WriteAll(QIODevice& file, const QByteArray& bytes) {
  if (file.write(bytes) != bytes.size()) {
    throw EInOutError("I/O error: could not write to " + file.objectName().toStdString() +
                      (file.errorString().isEmpty() ? std::string() : ": " + file.errorString().toStdString()));
  }
}

}  // namespace

void WriteWideString(QIODevice& file, QStringView text) {
  const auto units = static_cast<qint32>(text.size());
  QByteArray length(4, '\0');
  qToLittleEndian<qint32>(units, length.data());
  WriteAll(file, length);
  // An empty text is the count alone, four zero bytes.
  if (units == 0) return;
  QByteArray body(static_cast<qsizetype>(units) * 2, '\0');
  for (qsizetype i = 0; i < units; ++i) {
    qToLittleEndian<quint16>(text[i].unicode(), body.data() + 2 * i);
  }
  WriteAll(file, body);
}
