/*
 * Tests common::ByteReader over bytes built by the test encoder. Whole-field reads (Int32, Double,
 * Bytes, WideStringUnits) either take the full field and move on, or return false and leave both
 * the position and the output as they were. The OrZero reads take whatever bytes remain, low bytes
 * first, and set the missing ones to zero.
 */
#include "common/byte_reader.h"

#include <gtest/gtest.h>

#include <bit>

#include "byte_encoder.h"

using common::ByteReader;
using testsupport::DoubleBytes;
using testsupport::Int32Bytes;
using testsupport::WideStringBytes;

TEST(ByteReader, WholeFieldsStopAtTheEndWithoutMoving) {
  const QByteArray bytes = Int32Bytes(-7) + DoubleBytes(2.5) + QByteArray("\x01\x02\x03", 3);
  ByteReader in(bytes);
  qint32 number = 0;
  double real = 0;
  ASSERT_TRUE(in.Int32(number));
  EXPECT_EQ(number, -7);
  ASSERT_TRUE(in.Double(real));
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(in.Left(), 3);
  EXPECT_FALSE(in.Int32(number));  // three bytes left: nothing read
  EXPECT_FALSE(in.Double(real));
  EXPECT_EQ(in.Left(), 3);
  // The failed read left the earlier value in place.
  EXPECT_EQ(number, -7);
  QByteArrayView run;
  ASSERT_TRUE(in.Bytes(3, run));
  EXPECT_EQ(run, QByteArrayView("\x01\x02\x03", 3));
  EXPECT_TRUE(in.AtEnd());
  // A zero-length run is still read at the end; a run of one more byte is not.
  EXPECT_TRUE(in.Bytes(0, run));
  EXPECT_FALSE(in.Bytes(1, run));
}

TEST(ByteReader, RunsAndTextElementsAreBoundedByTheBytesLeft) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool read;
    QString text;
  };
  // Two bytes cannot hold the four-byte count; a count of 3 needs 6 bytes where only 4 follow;
  // 0x7FFFFFFF units are 4294967294 bytes, beyond a signed 32-bit size.
  const Case cases[] = {
      {"empty text", WideStringBytes(u""), true, ""},
      {"text", WideStringBytes(u"Kauf") + "tail", true, "Kauf"},
      {"no count", QByteArray("\x01\x00", 2), false, ""},
      {"negative count", Int32Bytes(-1) + "abcd", false, ""},
      {"units past the end", Int32Bytes(3) + "abcd", false, ""},
      {"count whose bytes overflow 32 bits", Int32Bytes(0x7FFFFFFF) + "ab", false, ""},
  };
  for (const Case& c : cases) {
    ByteReader in(c.bytes);
    QByteArrayView units;
    ASSERT_EQ(in.WideStringUnits(units), c.read) << c.name;
    if (!c.read) continue;
    EXPECT_EQ(QStringView(reinterpret_cast<const char16_t*>(units.data()), units.size() / 2), c.text) << c.name;
  }
  const QByteArray abc("abc");
  ByteReader in(abc);
  QByteArrayView run;
  EXPECT_FALSE(in.Bytes(-1, run));
  EXPECT_EQ(in.Left(), 3);
}

TEST(ByteReader, FieldsReadUpToTheEndHaveTheirMissingBytesZero) {
  // An int32 cut after two bytes, then a double of which nothing is left.
  const QByteArray cut("\x34\x12", 2);
  ByteReader in(cut);
  // Little-endian: 0x34 is the low byte, 0x12 the next, and the two missing high bytes are zero.
  EXPECT_EQ(in.Int32OrZero(), 0x1234);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.DoubleOrZero(), 0.0);
  EXPECT_EQ(in.ByteOrZero(), 0);
  EXPECT_TRUE(in.AtEnd());

  // -1.75 is 0xBFFC000000000000: cut before its last byte, the sign and exponent go.
  const QByteArray bytes = QByteArray(1, '\x07') + Int32Bytes(-2) + DoubleBytes(-1.75) + DoubleBytes(-1.75).left(7);
  ByteReader rest(bytes);
  EXPECT_EQ(rest.ByteOrZero(), 7);
  EXPECT_EQ(rest.Int32OrZero(), -2);
  EXPECT_EQ(rest.DoubleOrZero(), -1.75);
  EXPECT_EQ(rest.DoubleOrZero(), std::bit_cast<double>(0x00FC000000000000ULL));
  EXPECT_TRUE(rest.AtEnd());
}
