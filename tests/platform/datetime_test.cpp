#include "platform/datetime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

TEST(DateTime, EncodesDaysSinceEpochWithTimeAsFraction) {
  EXPECT_EQ(EncodeDateTime(QDate(1899, 12, 30)), 0.0);
  EXPECT_EQ(EncodeDateTime(QDate(2000, 1, 1)), 36526.0);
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
  for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
    EXPECT_FALSE(DateOf(value).isValid()) << value;
    EXPECT_EQ(TimeOf(value), QTime(0, 0)) << value;
  }
}

TEST(DateTime, NowCanBePinned) {
  SetNowForTest(40000.5);
  EXPECT_EQ(Now(), 40000.5);
  SetNowForTest(std::nullopt);
  EXPECT_GT(Now(), 40000.5);
}
