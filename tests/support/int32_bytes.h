#pragma once
// The four little-endian bytes of a signed 32-bit number, as the program's data files hold it.
#include <QByteArray>
#include <QtEndian>

namespace testsupport {

inline QByteArray Int32Bytes(qint32 value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian<qint32>(value, bytes.data());
  return bytes;
}

}  // namespace testsupport
