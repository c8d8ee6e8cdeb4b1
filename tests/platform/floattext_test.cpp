/*
 * Tests the text conversion of doubles. FormatFixed writes a fixed number of decimals,
 * FormatGeneral writes the shortest text of the value rounded to fifteen significant digits, and
 * ParseFloat reads text back. All three use the separator of QLocale's default locale. Because
 * that default is process-wide, each test that sets German restores the C locale afterwards.
 */
#include "platform/floattext.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <cmath>
#include <limits>

using namespace platform;

TEST(FloatText, FixedNotationRoundsHalfAwayFromZeroOnFifteenDigits) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {90, 4, "90.0000"},
      {1, 0, "1"},
      {1.00005, 4, "1.0001"},
      {-1.00005, 4, "-1.0001"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.125, 2, "0.13"},
      {99999999999, 4, "99999999999.0000"},
      {9.99995, 4, "10.0000"},
      {0.00004, 4, "0.0000"},
      {-0.00004, 4, "0.0000"},
      {1e-8, 4, "0.0000"},
      {123456.789, 2, "123456.79"},
      {0, 2, "0.00"},
      {25.37, 1, "25.4"},
      {1234567, 2, "1234567.00"},
  };
  // 1.00005 is first rounded to fifteen significant digits, giving exactly 1.00005000000000, and
  // the half then rounds away from zero to 1.0001. 9.99995 carries into a new integer digit, and
  // -0.00004 loses its sign once it rounds to zero.
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
  // Non-finite values ignore the decimal count and come out as upper-case words.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 4), "NAN");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
}

TEST(FloatText, UsesTheLocaleDecimalSeparatorBothWays) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatFixed(1234.5, 2), "1234,50");
  // Surrounding blanks are accepted, and the comma is read as the decimal point.
  EXPECT_EQ(ParseFloat(" 12,25 "), 12.25);
  EXPECT_FALSE(ParseFloat("1.234,5"));  // no group separators
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(ParseFloat("12.25"), 12.25);
  EXPECT_EQ(ParseFloat("-3e2"), -300.0);
  // The NAN and INF texts the formatters write are refused here, as are a lone sign and a second
  // separator.
  for (const char* bad : {"", "-", "abc", "1.2.3", "NAN", "INF"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(FloatText, GeneralTextIsTheShortestOfFifteenDigits) {
  QLocale::setDefault(QLocale::c());
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {90, "90"},
      {-2.25, "-2.25"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004 to 15 digits
      {25.37, "25.37"},
      {3.6999999999999997, "3.7"},
      {1234567.125, "1234567.125"},
      {99999999999.0, "99999999999"},
      {0.0001, "0.0001"},
      {0.00001, "0.00001"},  // the smallest magnitude in fixed notation
      {0.0000123, "0.0000123"},
      {0.0000099999, "9.9999E-6"},
      {1e-8, "1E-8"},
      {-1.5e-300, "-1.5E-300"},
      {999999999999999.0, "999999999999999"},  // the largest whole number in fixed notation
      {1e15, "1E15"},
      {9999999999999999.0, "1E16"},  // rounded to 15 digits first
      {1.5e20, "1.5E20"},
      {123456789.123456789, "123456789.123457"},
  };
  // Fixed notation covers magnitudes from 1e-5 to 999999999999999. Otherwise the E form is used,
  // with no plus sign, no leading exponent zeros and no trailing mantissa zeros.
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity()), "INF");

  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatGeneral(-1234.5), "-1234,5");
  EXPECT_EQ(FormatGeneral(0.0000123), "0,0000123");
  // The E form's mantissa also takes the locale's comma.
  EXPECT_EQ(FormatGeneral(2.5e-7), "2,5E-7");
  QLocale::setDefault(QLocale::c());
}
