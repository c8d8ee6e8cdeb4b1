#include "workbench/project_file.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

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

// A field read up to the end of the bytes, the missing ones as zero.
template <class T>
T ReadOrZero(common::ByteReader& in) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return in.ByteOrZero();
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return in.Int32OrZero();
  } else {
    static_assert(std::is_same_v<T, double>, "a record field is a byte, a 32-bit count or a 64-bit float");
    return in.DoubleOrZero();
  }
}

template <auto Member>
using FieldType = std::remove_cvref_t<decltype(std::declval<OptionPosition>().*Member)>;

// The record as the file holds it: its fields in file order, each as wide as the
// record's member. Reader and writer both walk this one list.
template <auto A, auto B>
constexpr bool SameMember() {
  if constexpr (std::is_same_v<decltype(A), decltype(B)>) {
    return A == B;
  } else {
    return false;
  }
}

template <auto... Members>
struct FileRecord {
  static constexpr qsizetype kBytes = (qsizetype(sizeof(FieldType<Members>)) + ...);
  static constexpr std::size_t kFields = sizeof...(Members);
  template <auto Member>
  static constexpr int kTimesListed = (int(SameMember<Member, Members>()) + ...);
  static constexpr bool kEachOnce = ((kTimesListed<Members> == 1) && ...);

  static void Read(common::ByteReader& in, OptionPosition& p) {
    ((p.*Members = ReadOrZero<FieldType<Members>>(in)), ...);
  }
  static void Write(RecordWriter& out, const OptionPosition& p) { (out.Put<FieldType<Members>>(p.*Members), ...); }
};

// File order: the switch-off flag comes last.
using PositionRecord =
    FileRecord<&OptionPosition::islong, &OptionPosition::iscall, &OptionPosition::quantity, &OptionPosition::strike,
               &OptionPosition::underlying, &OptionPosition::price, &OptionPosition::volatility,
               &OptionPosition::purchasedate, &OptionPosition::expirydate, &OptionPosition::deactivated>;
static_assert(PositionRecord::kBytes == kProjectRecordBytes, "the file's record is its fields' widths");
static_assert(PositionRecord::kEachOnce && PositionRecord::kFields == kPositionFields,
              "every field of a position is in the file's record once");

}  // namespace

ProjectTrailer ReadProject(QByteArrayView bytes, TDynaArrayOf<OptionPosition>& positions) {
  common::ByteReader in(bytes);
  const qint32 count = in.Int32OrZero();
  positions.Clear();
  const qint64 records = std::min<qint64>(std::max<qint32>(count, 0), RecordsIn(in.Left()));
  for (qint64 i = 0; i < records; ++i) {
    PositionRecord::Read(in, *positions.Add());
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
    PositionRecord::Write(out, *positions.current());
  }
  out.Put<double>(inputs.multiplier);
  out.Put<double>(inputs.underlyingPrice);
  out.Put<double>(inputs.volatilityOffset);
  return bytes;
}

}  // namespace workbench
