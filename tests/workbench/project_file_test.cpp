// The ".opr" bytes: the reading rules for every shape a file can have, and the
// writer's bytes read back unchanged.
#include "workbench/project_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "byte_encoder.h"
#include "position_bits.h"

namespace {

using testsupport::Bits;
using testsupport::DoubleBytes;
using testsupport::Int32Bytes;
using workbench::ProjectBytes;
using workbench::ProjectInputs;
using workbench::ProjectTrailer;
using workbench::ReadProject;

// One record in file order, built with the test encoder.
QByteArray RecordBytes(char islong, char iscall, qint32 quantity, double strike, double underlying, double price,
                       double volatility, double purchase, double expiry, char deactivated) {
  // The record is laid out in file order: the two flag bytes, the 32-bit quantity, six
  // little-endian doubles and the deactivated byte last, 55 bytes in all (1 + 1 + 4 + 6 × 8 + 1).
  // OptionPosition's own brace order differs: deactivated comes first, then islong and iscall.
  return QByteArray(1, islong) + QByteArray(1, iscall) + Int32Bytes(quantity) + DoubleBytes(strike) +
         DoubleBytes(underlying) + DoubleBytes(price) + DoubleBytes(volatility) + DoubleBytes(purchase) +
         DoubleBytes(expiry) + QByteArray(1, deactivated);
}

QByteArray SampleRecord(int i) {
  // Record i has quantity 10 + i, which FileShapes checks for its first two records, and iscall
  // alternates with i's parity.
  return RecordBytes(1, char(i % 2), 10 + i, 100 + i, 95.5, -2.25 - i, 30.125, 45000.5 + i, 45045.75 + i, 0);
}

// The float whose little-endian bytes begin at `at`, zero where `bytes` ends first.
double DoubleAt(const QByteArray& bytes, qsizetype at) {
  // mid returns fewer than 8 bytes near the end, and resize pads them with zero bytes, so this
  // gives what a reader makes of a float cut short.
  QByteArray eight = bytes.mid(at, 8);
  eight.resize(8, '\0');
  return qFromLittleEndian<double>(eight.constData());
}

// Positions are compared by their bits, not with ==, so NaN payloads and -0.0 are checked exactly.
std::vector<std::vector<quint64>> Records(TDynaArrayOf<OptionPosition>& positions) {
  std::vector<std::vector<quint64>> records;
  for (std::uint32_t i = 0; i < positions.count; ++i) records.push_back(Bits(*positions.items(i)));
  return records;
}

class ProjectFileTest : public ::testing::Test {
 protected:
  // The container writes its cursor into aoption on each Add.
  OptionPosition* aoption = nullptr;
  TDynaArrayOf<OptionPosition> roduzura{&aoption};

  // The container holds an old project, which every read must clear.
  void SetUp() override {
    // Quantity 999 marks stale items: a read that kept any would fail the count or the quantity
    // checks.
    for (int i = 0; i < 3; ++i) roduzura.Add()->quantity = 999;
  }
};

TEST_F(ProjectFileTest, FileShapes) {
  const QByteArray one = SampleRecord(0);
  const QByteArray two = one + SampleRecord(1);
  const QByteArray trailer = DoubleBytes(250) + DoubleBytes(101.5) + DoubleBytes(-2.5);
  // An empty value stands for a trailer field the file ends before.
  const std::optional<double> none;
  const struct {
    const char* shape;
    QByteArray bytes;
    std::uint32_t records;
    // The cases show how the reader behaves. Records are read while bytes remain. A trailer float
    // cut short is read with zero padding. Once the price is present, a missing offset reads as 0.
    // With a count of 0 or less, the trailer is read from the bytes right after the count.
    std::optional<double> multiplier, price, offset;
  } cases[] = {
      {"empty project", Int32Bytes(0) + trailer, 0, 250, 101.5, -2.5},
      {"no trailer", Int32Bytes(2) + two, 2, none, none, none},
      {"multiplier only", Int32Bytes(2) + two + DoubleBytes(250), 2, 250, none, none},
      {"multiplier and price", Int32Bytes(2) + two + DoubleBytes(250) + DoubleBytes(101.5), 2, 250, 101.5, 0},
      {"whole trailer", Int32Bytes(2) + two + trailer, 2, 250, 101.5, -2.5},
      {"bytes after the trailer", Int32Bytes(1) + one + trailer + "more", 1, 250, 101.5, -2.5},
      {"huge count, nothing after", Int32Bytes(2147483647), 0, none, none, none},
      {"huge count, one record", Int32Bytes(2147483647) + one, 1, none, none, none},
      {"smallest count, trailer", Int32Bytes(-2147483647 - 1) + trailer, 0, 250, 101.5, -2.5},
      {"negative count, records", Int32Bytes(-1) + one, 0, DoubleAt(one, 0), DoubleAt(one, 8), DoubleAt(one, 16)},
      {"count 0, records follow", Int32Bytes(0) + one, 0, DoubleAt(one, 0), DoubleAt(one, 8), DoubleAt(one, 16)},
      {"empty file", QByteArray(), 0, none, none, none},
      {"count cut short", QByteArray("\x01\x00", 2), 0, none, none, none},
      {"one trailer byte", Int32Bytes(0) + QByteArray(1, '\x40'), 0, DoubleAt("\x40", 0), none, none},
      {"price cut short", Int32Bytes(0) + DoubleBytes(3) + "\x40", 0, 3, DoubleAt("\x40", 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    // ReadProject refills roduzura and returns the trailer fields as optionals.
    const ProjectTrailer t = ReadProject(c.bytes, roduzura);
    EXPECT_EQ(roduzura.count, c.records);
    // Only the first two sample records have known quantities (10 and 11), hence the cap at 2.
    for (std::uint32_t i = 0; i < std::min(c.records, 2u); ++i) {
      EXPECT_EQ(roduzura.items(i)->quantity, qint32(10 + i));
    }
    const auto expectValue = [](const std::optional<double>& got, const std::optional<double>& want) {
      // A value present on one side only stops the lambda here, before its bits are read.
      ASSERT_EQ(got.has_value(), want.has_value());
      if (want) {
        EXPECT_EQ(std::bit_cast<quint64>(*got), std::bit_cast<quint64>(*want));
      }
    };
    expectValue(t.multiplier, c.multiplier);
    expectValue(t.underlyingPrice, c.price);
    expectValue(t.volatilityOffset, c.offset);
  }
}

// A count of 3 over one whole record and 10 more bytes: the second record takes the
// two flags, the count and 4 bytes of the strike, the rest is zero; no third.
TEST_F(ProjectFileTest, PartialLastRecordKeepsZeroInItsMissingBytes) {
  // This record differs from the sample in every field and has deactivated set to 1, so it shows
  // which of its bytes reached the position.
  const QByteArray second = RecordBytes(0, 1, -7, 1.5, 2, 3, 4, 5, 6, 1);
  // left(10) keeps 6 bytes of flags and count and the 4 low bytes of the strike.
  const ProjectTrailer t = ReadProject(Int32Bytes(3) + SampleRecord(0) + second.left(10), roduzura);
  ASSERT_EQ(roduzura.count, 2u);
  const OptionPosition& p = *roduzura.items(1);
  EXPECT_EQ(p.islong, 0);
  EXPECT_EQ(p.iscall, 1);
  EXPECT_EQ(p.quantity, -7);
  // Little-endian, so the first four bytes are the low 32 bits of 1.5's pattern, and the high half
  // stays zero.
  EXPECT_EQ(std::bit_cast<quint64>(p.strike), std::bit_cast<quint64>(1.5) & 0xFFFFFFFFu);
  EXPECT_EQ(Bits(p), Bits(OptionPosition{0, 0, 1, -7, p.strike, 0, 0, 0, 0, 0}));
  // The bytes ran out inside the records, so no trailer field is set.
  EXPECT_FALSE(t.multiplier || t.underlyingPrice || t.volatilityOffset);
  // The cursor is on the last record read, as after any Add.
  EXPECT_EQ(aoption, roduzura.items(1));
}

TEST_F(ProjectFileTest, RecordFieldsInFileOrderAndFlagBytesAsTheyStand) {
  // The flag bytes 0x80 and 2 and the deactivated byte 7 are neither 0 nor 1, so the reader must
  // keep them as raw bytes, not as booleans.
  ReadProject(Int32Bytes(1) + RecordBytes(char(0x80), 2, -5, 105, 99.5, -3.75, 22.5, 45001.25, 45046.5, 7), roduzura);
  ASSERT_EQ(roduzura.count, 1u);
  const OptionPosition& p = *roduzura.items(0);
  EXPECT_EQ(Bits(p), Bits(OptionPosition{7, 0x80, 2, -5, 105, 99.5, -3.75, 22.5, 45001.25, 45046.5}));
}

// An opener reads no more than the count, its records and the trailer can use.
TEST(ProjectBytesUsed, CountRecordsAndTrailer) {
  using workbench::ProjectBytesUsed;
  // 28 = 4 + 24: the count and a whole trailer, with no records. A negative count or an empty file
  // gives the same.
  EXPECT_EQ(ProjectBytesUsed(Int32Bytes(0)), 28);
  EXPECT_EQ(ProjectBytesUsed(Int32Bytes(2) + "anything"), 4 + 2 * 55 + 24);
  EXPECT_EQ(ProjectBytesUsed(Int32Bytes(-5)), 28);
  // The expected value is computed in 64 bits, since 2147483647 × 55 overflows 32.
  EXPECT_EQ(ProjectBytesUsed(Int32Bytes(2147483647)), 4 + 2147483647LL * 55 + 24);
  EXPECT_EQ(ProjectBytesUsed(QByteArray()), 28);
}

TEST_F(ProjectFileTest, WriterBytesMatchTheFormat) {
  // Clear drops the three stale items, so an empty project writes just the count 0 and three
  // trailer doubles.
  roduzura.Clear();
  EXPECT_EQ(ProjectBytes(roduzura, {100, 90, 0}), Int32Bytes(0) + DoubleBytes(100) + DoubleBytes(90) + DoubleBytes(0));
  *roduzura.Add() = OptionPosition{1, 1, 0, 10, 100, 95.5, -2.25, 30.125, 45000.5, 45045.75};
  // The position's first field, deactivated = 1, lands as the record's last byte. islong 1 and
  // iscall 0 become the leading flag bytes.
  EXPECT_EQ(ProjectBytes(roduzura, {250, 101.5, -2.5}),
            Int32Bytes(1) + RecordBytes(1, 0, 10, 100, 95.5, -2.25, 30.125, 45000.5, 45045.75, 1) + DoubleBytes(250) +
                DoubleBytes(101.5) + DoubleBytes(-2.5));
}

// Every flag combination, negative prices and fractional dates, and values whose
// bits a careless conversion would change: written, read back, written again.
TEST_F(ProjectFileTest, WriteAndReadBackGiveTheSameBits) {
  roduzura.Clear();
  // A NaN with payload bits, which a conversion through float or arithmetic would not keep.
  const double nan = std::bit_cast<double>(quint64(0x7FF8000000000123));
  // Bits 0, 1 and 2 of flags set the three flag bytes, so all eight combinations are written.
  for (int flags = 0; flags < 8; ++flags) {
    *roduzura.Add() = OptionPosition{std::uint8_t(flags & 1),
                                     std::uint8_t((flags >> 1) & 1),
                                     std::uint8_t((flags >> 2) & 1),
                                     flags * 7 - 20,
                                     95 + flags / 3.0,
                                     -0.0,
                                     flags % 2 ? -1.0 / 3 : 4.1,
                                     flags == 5 ? nan : 27.3,
                                     45000 + flags / 7.0,
                                     45200.999999 - flags};
  }
  *roduzura.Add() = OptionPosition{1,
                                   0,
                                   1,
                                   std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::lowest(),
                                   0,
                                   -1.5,
                                   2958465.99999};
  // The bits are taken before writing, because the read below overwrites roduzura.
  const auto written = Records(roduzura);
  // The trailer's -0.0 must come back with its sign.
  const ProjectInputs inputs{-30, 0.0001, -0.0};
  const QByteArray bytes = ProjectBytes(roduzura, inputs);
  // 9 records: the eight flag cases and the extreme one.
  EXPECT_EQ(bytes.size(), 4 + 9 * 55 + 24);

  const ProjectTrailer t = ReadProject(bytes, roduzura);
  EXPECT_EQ(Records(roduzura), written);
  EXPECT_EQ(std::bit_cast<quint64>(t.multiplier.value()), std::bit_cast<quint64>(inputs.multiplier));
  EXPECT_EQ(std::bit_cast<quint64>(t.underlyingPrice.value()), std::bit_cast<quint64>(inputs.underlyingPrice));
  EXPECT_EQ(std::bit_cast<quint64>(t.volatilityOffset.value()), std::bit_cast<quint64>(inputs.volatilityOffset));
  // Writing what was read gives the same bytes again.
  EXPECT_EQ(ProjectBytes(roduzura, inputs), bytes);
}

}  // namespace
