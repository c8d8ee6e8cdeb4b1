/*
 * Checks the Windows-1252 conversion both ways: sample bytes against their text, a round trip of
 * all 256 bytes, and question marks for code units the page lacks.
 */
#include "platform/ansi_codepage.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(AnsiCodePage, Windows1252BothWays) {
  const char raw[] =
      "Gr\xfc\xdf"
      "e \x80 \x84\x93\x94 \x9f \xff";
  const QByteArray ansi(raw, sizeof raw - 1);
  const QString text = QStringLiteral("Grüße € „“” Ÿ ÿ");
  EXPECT_EQ(AnsiToUnicode(ansi), text);
  EXPECT_EQ(UnicodeToAnsi(text), ansi);
}

TEST(AnsiCodePage, EveryByteRoundTripsAndUndefinedBytesKeepTheirValue) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = AnsiToUnicode(all);
  ASSERT_EQ(text.size(), 256);
  // Undefined bytes map to the code unit of equal value, which lets every byte round-trip.
  for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(text[undefined].unicode(), undefined);
  EXPECT_EQ(text[0].unicode(), 0);
  EXPECT_EQ(UnicodeToAnsi(text), all);
}

TEST(AnsiCodePage, UnitsOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(UnicodeToAnsi(QStringLiteral("a\u0100\u20ACb") + QChar(0xD83D)), QByteArray("a?\x80"
                                                                                        "b?"));
}
