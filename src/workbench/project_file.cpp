#include "workbench/project_file.h"

#include <QtEndian>
#include <algorithm>

#include "common/byte_reader.h"

namespace workbench {

namespace {

constexpr qint64 kTrailerBytes = 3 * 8;

// The records the bytes after the count can supply, a last partial one included.
qint64 RecordsIn(qsizetype bytesLeft) {
  return bytesLeft / kProjectRecordBytes + (bytesLeft % kProjectRecordBytes != 0 ? 1 : 0);
}

class RecordWriter {
 public:
  explicit RecordWriter(char* at) : at_(at) {}
  template <class T>
  void Put(T value) {
    qToLittleEndian<T>(value, at_);
    at_ += sizeof(T);
  }
  char* At() const { return at_; }

 private:
  char* at_;
};

}  // namespace

ProjectTrailer ReadProject(QByteArrayView bytes, TDynaArrayOf<OptionPosition>& positions) {
  common::ByteReader in(bytes);
  const qint32 count = in.Int32OrZero();
  positions.Clear();
  const qint64 records = std::min<qint64>(std::max<qint32>(count, 0), RecordsIn(in.Left()));
  for (qint64 i = 0; i < records; ++i) {
    OptionPosition* p = positions.Add();
    // File order: the switch-off flag comes last.
    p->islong = in.ByteOrZero();
    p->iscall = in.ByteOrZero();
    p->quantity = in.Int32OrZero();
    p->strike = in.DoubleOrZero();
    p->underlying = in.DoubleOrZero();
    p->price = in.DoubleOrZero();
    p->volatility = in.DoubleOrZero();
    p->purchasedate = in.DoubleOrZero();
    p->expirydate = in.DoubleOrZero();
    p->deactivated = in.ByteOrZero();
  }
  ProjectTrailer trailer;
  if (!in.AtEnd()) trailer.multiplier = in.DoubleOrZero();
  if (!in.AtEnd()) {
    // The offset travels with the price: it is read even where the file ends first.
    trailer.underlyingPrice = in.DoubleOrZero();
    trailer.volatilityOffset = in.DoubleOrZero();
  }
  return trailer;
}

qint64 ProjectBytesUsed(QByteArrayView head) {
  const qint32 count = common::ByteReader(head).Int32OrZero();
  return 4 + qint64(std::max<qint32>(count, 0)) * kProjectRecordBytes + kTrailerBytes;
}

qint64 ProjectBytesFor(std::uint32_t count) { return 4 + qint64(count) * kProjectRecordBytes + kTrailerBytes; }

QByteArray ProjectBytes(TDynaArrayOf<OptionPosition>& positions, const ProjectInputs& inputs) {
  QByteArray bytes(ProjectBytesFor(positions.count), Qt::Uninitialized);
  RecordWriter out(bytes.data());
  out.Put<qint32>(static_cast<qint32>(positions.count));
  positions.First();
  while (positions.WhileNext()) {
    const OptionPosition& p = *positions.current();
    out.Put<quint8>(p.islong);
    out.Put<quint8>(p.iscall);
    out.Put<qint32>(p.quantity);
    out.Put<double>(p.strike);
    out.Put<double>(p.underlying);
    out.Put<double>(p.price);
    out.Put<double>(p.volatility);
    out.Put<double>(p.purchasedate);
    out.Put<double>(p.expirydate);
    out.Put<quint8>(p.deactivated);
  }
  out.Put<double>(inputs.multiplier);
  out.Put<double>(inputs.underlyingPrice);
  out.Put<double>(inputs.volatilityOffset);
  return bytes;
}

}  // namespace workbench
