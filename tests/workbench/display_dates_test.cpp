// The dates the first and last date buttons set.
#include "workbench/display_dates.h"

#include <gtest/gtest.h>

#include "chart_positions.h"

namespace workbenchtest {
namespace {

TEST(DisplayDates, EarliestPurchaseAndLatestExpiryOverAllPositions) {
  const auto positions = Positions({
      {.purchase = kToday - 3.25, .expiry = kToday + 40.5},
      {.purchase = kToday - 9.75, .expiry = kToday + 90.125, .off = true},  // switched off: counts all the same
      {.purchase = kToday - 9.75, .expiry = kToday + 90.125},               // equal: the first found stays
      {.purchase = kToday, .expiry = kToday + 20},
  });
  EXPECT_EQ(workbench::EarliestPurchase(positions), kToday - 9.75);
  EXPECT_EQ(workbench::LatestExpiry(positions), kToday + 90.125);
  EXPECT_EQ(workbench::EarliestPurchase({}), std::nullopt);
  EXPECT_EQ(workbench::LatestExpiry({}), std::nullopt);
}

}  // namespace
}  // namespace workbenchtest
