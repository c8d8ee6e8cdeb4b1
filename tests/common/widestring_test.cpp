/*
 * Checks that WriteWideString writes a little-endian 32-bit count of UTF-16 units followed by the
 * units, and that it throws EInOutError when the device refuses the bytes.
 */
#include "common/widestring.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>

#include "common/errors.h"

TEST(WriteWideString, WritesLengthThenLittleEndianUnits) {
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {"", QByteArray("\x00\x00\x00\x00", 4)},
      {"abc", QByteArray("\x03\x00\x00\x00\x61\x00\x62\x00\x63\x00", 10)},
      {QString::fromUtf8("\xC3\xA4\xF0\x9F\x98\x80"),  // ä and an emoji (a surrogate pair counts two)
       QByteArray("\x03\x00\x00\x00\xE4\x00\x3D\xD8\x00\xDE", 10)},
  };
  for (const auto& c : cases) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteWideString(buffer, c.text);
    EXPECT_EQ(buffer.data(), c.bytes) << c.text.toStdString();
  }
}

TEST(WriteWideString, FailedWriteRaisesInOutError) {
  // /dev/full opens for writing but fails every write; because the file is unbuffered, the failure
  // reaches WriteWideString itself.
  QFile full("/dev/full");
  ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  EXPECT_THROW(WriteWideString(full, u"abc"), EInOutError);

  // Even an empty text writes its four-byte count, which a read-only buffer refuses.
  QBuffer readOnly;
  readOnly.open(QIODevice::ReadOnly);
  EXPECT_THROW(WriteWideString(readOnly, u""), EInOutError);
}
