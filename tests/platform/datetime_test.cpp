/*
 * Tests the day-count encoding: whole days since 30 December 1899, plus the time of day as a
 * fraction. Also covers decoding to QDate and QTime, the pinnable clock and locale short dates.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <cmath>

using namespace platform;

TEST(DateTime, EncodesDaysSinceEpochWithTimeAsFraction) {
  EXPECT_EQ(EncodeDateTime(QDate(1899, 12, 30)), 0.0);
  EXPECT_EQ(EncodeDateTime(QDate(2000, 1, 1)), 36526.0);
  // Here 36526 days reach 1 January 2000, and the fraction .25 of a day gives 06:00.
  EXPECT_DOUBLE_EQ(EncodeDateTime(QDate(2000, 1, 1), QTime(6, 0)), 36526.25);
  // Before the epoch the fraction still counts forward from midnight.
  EXPECT_DOUBLE_EQ(EncodeDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25);
}

TEST(DateTime, DecodesBothWays) {
  const struct {
    double value;
    QDate date;
    QTime time;
  } cases[] = {
      {36526.25, QDate(2000, 1, 1), QTime(6, 0)},
      {-1.25, QDate(1899, 12, 29), QTime(6, 0)},
      {45000.5, QDate(2023, 3, 15), QTime(12, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateOf(c.value), c.date) << c.value;
    EXPECT_EQ(TimeOf(c.value), c.time) << c.value;
    EXPECT_DOUBLE_EQ(DateTimeFromQDateTime(ToQDateTime(c.value)), c.value);
  }
}

TEST(DateTime, ADamagedDateNumberIsNoDate) {
  // NaN, infinities and values too large for any date give an invalid date and midnight.
  for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
    EXPECT_FALSE(DateOf(value).isValid()) << value;
    EXPECT_EQ(TimeOf(value), QTime(0, 0)) << value;
  }
}

TEST(DateTime, NowCanBePinned) {
  SetNowForTest(40000.5);
  EXPECT_EQ(Now(), 40000.5);
  SetNowForTest(std::nullopt);
  // Once unpinned, Now reads the real clock, which lies after day 40000.
  EXPECT_GT(Now(), 40000.5);
}

TEST(DateTime, ShortDateOfTheLocaleWithFourDigitYear) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(ShortDateFormat(), "dd.MM.yyyy");
  EXPECT_EQ(FormatShortDate(45000.99), "15.03.2023");  // the time of day is not shown
  EXPECT_EQ(FormatShortDate(-1.25), "29.12.1899");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(FormatShortDate(45000.5), "3/15/2023");
  // A value that names no date (as a damaged project file can hold) shows nothing.
  for (double bad : {std::nan(""), 1e300, -HUGE_VAL}) EXPECT_EQ(FormatShortDate(bad), "") << bad;
  // The default locale is global, so it is reset to C for later tests.
  QLocale::setDefault(QLocale::c());
}
