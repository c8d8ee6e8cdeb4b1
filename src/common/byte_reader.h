#pragma once
// Reads the little-endian fields of the program's binary files from a block of bytes,
// front to back, never past its end. Two kinds of reads:
// - a whole field: false, with nothing read, when fewer bytes are left than it needs;
// - a field read up to the end: the bytes that are left, the missing ones as zero
//   (a file cut short reads as if padded with zeros); never fails.
#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>
#include <array>
#include <cstring>

namespace common {

class ByteReader {
 public:
  explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}
  // The reader only looks at the bytes: a temporary block would be gone before the reads.
  explicit ByteReader(QByteArray&&) = delete;

  qsizetype Left() const { return bytes_.size() - at_; }
  bool AtEnd() const { return Left() <= 0; }

  bool Int32(qint32& value) { return Whole(value); }
  bool Double(double& value) { return Whole(value); }

  // The next `count` bytes as they lie; false when count is negative or more than are left.
  bool Bytes(qint64 count, QByteArrayView& run) {
    if (count < 0 || count > Left()) return false;
    run = bytes_.sliced(at_, static_cast<qsizetype>(count));
    at_ += static_cast<qsizetype>(count);
    return true;
  }

  // A text element as WriteWideString writes it: a signed 32-bit count of UTF-16 units,
  // then the units (2 bytes each, little-endian), whose bytes go to `units`. False when
  // the count is missing or negative, or the units reach past the end.
  bool WideStringUnits(QByteArrayView& units) {
    qint32 count = 0;
    return Int32(count) && Bytes(static_cast<qint64>(count) * 2, units);
  }

  quint8 ByteOrZero() { return UpToEnd<quint8>(); }
  qint32 Int32OrZero() { return UpToEnd<qint32>(); }
  double DoubleOrZero() { return UpToEnd<double>(); }

 private:
  template <class T>
  bool Whole(T& value) {
    if (Left() < qsizetype(sizeof(T))) return false;
    value = qFromLittleEndian<T>(bytes_.data() + at_);
    at_ += qsizetype(sizeof(T));
    return true;
  }

  template <class T>
  T UpToEnd() {
    T value;
    if (Whole(value)) return value;
    std::array<char, sizeof(T)> field{};
    const qsizetype take = AtEnd() ? 0 : qMin(Left(), qsizetype(sizeof(T)));
    if (take > 0) std::memcpy(field.data(), bytes_.data() + at_, static_cast<std::size_t>(take));
    at_ += take;
    return qFromLittleEndian<T>(field.data());
  }

  QByteArrayView bytes_;
  qsizetype at_ = 0;
};

}  // namespace common
