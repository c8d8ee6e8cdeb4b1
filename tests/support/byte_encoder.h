#pragma once
// The test encoder of the program's binary files: little-endian fields as bytes, joined
// with +. It stays apart from the program's own writers, so a test that builds a file
// with it checks the format, not the writer against itself.
#include <QByteArray>
#include <QStringView>
#include <QtEndian>

namespace testsupport {

template <class T>
QByteArray LittleEndianBytes(T value) {
  QByteArray bytes(sizeof(T), '\0');
  qToLittleEndian<T>(value, bytes.data());
  return bytes;
}

inline QByteArray Int32Bytes(qint32 value) { return LittleEndianBytes(value); }
inline QByteArray DoubleBytes(double value) { return LittleEndianBytes(value); }

// A text element: the signed 32-bit count of UTF-16 units, then the units.
inline QByteArray WideStringBytes(QStringView text) {
  QByteArray bytes = Int32Bytes(static_cast<qint32>(text.size()));
  bytes.reserve(bytes.size() + 2 * text.size());
  for (QChar c : text) bytes += LittleEndianBytes<quint16>(c.unicode());
  return bytes;
}

}  // namespace testsupport
