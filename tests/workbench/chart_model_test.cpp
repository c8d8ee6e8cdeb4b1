// One repaint as data: range, columns, the four passes' sums, rows, colours, dot and
// cross columns, zero level, over the edge cases a project and the fields can give.
#include "workbench/chart_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "allocation_count.h"
#include "chart_positions.h"
#include "platform/floattext.h"
#include "pricing/blackscholes.h"
#include "workbench/chart_totals.h"

namespace workbenchtest {
namespace {

using pricing::optionspreis;
using workbench::ChartModel;
using workbench::ChartRange;
using workbench::ClickPrice;
using workbench::PriceRange;
using workbench::ProfitLoss;

// A bull call spread: 89.5 to 120.5, so 32 columns stand for 89.5, 90.5, ... 120.5.
std::vector<OptionPosition> Spread() {
  return Positions(
      {{.strike = 100, .underlying = 100, .price = 5}, {.buy = false, .strike = 110, .underlying = 100, .price = -2}});
}

std::vector<int> Rows(std::span<const int> rows) { return {rows.begin(), rows.end()}; }
std::vector<std::uint8_t> Above(std::span<const std::uint8_t> above) { return {above.begin(), above.end()}; }

TEST(ChartRange, RangeFromUnderlyingsAndStrikesWidenedAndFloored) {
  struct Case {
    std::vector<OptionPosition> positions;
    double anzeige;
    PriceRange range;
  };
  const Case cases[] = {
      {Positions({{.strike = 100, .underlying = 90}}), 0, {80.5, 109.5}},
      {{}, 0, {0.0001, 105}},
      {Positions({{.strike = 100, .underlying = 90, .off = true}}), 0, {0.0001, 105}},
      {Spread(), 0, {89.5, 120.5}},
      {Spread(), 10, {79, 131}},
      {Spread(), -10, {100, 110}},  // exactly lo to hi
      {Spread(), -12, {102.1, 107.9}},
      {Spread(), -20, {110.5, 99.5}},                                    // the ends cross
      {Positions({{.strike = 3, .underlying = 1}}), -200, {4.8, -0.8}},  // the floor holds for xmin only
      {Positions({{.strike = 2, .underlying = 1}}), 500, {0.0001, 9.65}},
  };
  for (const Case& c : cases) {
    const PriceRange range = ChartRange(c.positions, c.anzeige);
    EXPECT_DOUBLE_EQ(range.xmin, c.range.xmin) << c.anzeige;
    EXPECT_DOUBLE_EQ(range.xmax, c.range.xmax) << c.anzeige;
  }
  // A click picks its column's price, unless the chart is one column wide.
  EXPECT_EQ(ClickPrice({89.5, 120.5}, 32, 10), 99.5L);
  EXPECT_EQ(ClickPrice({89.5, 120.5}, 1, 0), std::nullopt);
}

TEST(ChartModel, RowsFollowTheSumsOfBothCurvesFromRow29ToHMinus16) {
  ChartModel model;
  model.Run(Spread(), Inputs(200, 120));
  ASSERT_TRUE(model.HasCurves());
  std::vector<int> rows = Rows(model.DisplayCurve().rows);
  for (const int row : model.FinalCurve().rows) rows.push_back(row);
  EXPECT_EQ(*std::min_element(rows.begin(), rows.end()), 29);
  EXPECT_EQ(*std::max_element(rows.begin(), rows.end()), 104);
  // The final curve of a bull call spread holds both extremes: flat below 100 and above 110.
  EXPECT_EQ(model.FinalCurve().rows.front(), 104);
  EXPECT_EQ(model.FinalCurve().rows.back(), 29);
  // A larger sum never lies lower.
  for (std::size_t k = 1; k < 200; ++k) {
    if (model.DisplaySums()[k] > model.DisplaySums()[k - 1]) {
      EXPECT_LE(model.DisplayCurve().rows[k], model.DisplayCurve().rows[k - 1]);
    }
  }
}

TEST(ChartModel, PriceAndCursorColumnsAreTheNearestLeftmostOnes) {
  struct Case {
    double kurs;
    int cursorx;
    int priceColumn, cursorColumn;
    double readoutPrice;  // the cursor column's price, not the cursor's own
  };
  const Case cases[] = {
      {100, 7, 10, 7, 96.5},      // 100 lies halfway between 99.5 and 100.5: the left one
      {105.2, 0, 16, 0, 89.5},    //
      {50, -5, 0, 0, 89.5},       // outside the range: the nearer end
      {500, 500, 31, 31, 120.5},  //
  };
  for (const Case& c : cases) {
    auto in = Inputs(32, 100);
    in.kurs = c.kurs;
    in.cursorx = c.cursorx;
    ChartModel model;
    model.Run(Spread(), in);
    EXPECT_EQ(model.PriceColumn(), c.priceColumn) << c.kurs;
    EXPECT_EQ(model.CursorColumn(), c.cursorColumn) << c.cursorx;
    const double pl = ProfitLoss(model.DisplaySums()[c.priceColumn], model.Cost(), in.multi);
    EXPECT_EQ(model.PriceColumnProfit(), pl) << c.kurs;
    const double readoutProfit = ProfitLoss(model.DisplaySums()[c.cursorColumn], model.Cost(), in.multi);
    EXPECT_EQ(model.CursorReadout(),
              platform::FormatFixed(c.readoutPrice, 2) + "; " + platform::FormatFixed(readoutProfit, 2));
  }
}

TEST(ChartModel, CostAndFeesCountWhatTheCurvesLeaveOut) {
  const auto in = Inputs(64, 100);
  ChartModel model;

  // No switched-on position: the range of 0.0001 to 105, no curve, nothing counted.
  model.Run(Positions({{.quantity = 5, .price = 7, .off = true}}), in);
  EXPECT_FALSE(model.HasCurves());
  EXPECT_EQ(model.PriceColumnProfit(), std::nullopt);
  EXPECT_EQ(model.ZeroRow(), std::nullopt);
  EXPECT_EQ(model.Cost().cost, 0);
  EXPECT_EQ(model.Cost().fees, 0);
  EXPECT_DOUBLE_EQ(model.Range().xmax, 105);

  // All bought after the display day: every sum is 0, but their cost and fees count.
  const auto later = Positions({{.quantity = 2, .price = 5, .purchase = kToday + 1}});
  model.Run(later, in);
  EXPECT_FALSE(model.HasCurves());
  EXPECT_EQ(model.Cost().cost, 10);
  EXPECT_EQ(model.Cost().fees, 8);

  // Some bought later: the rows stay, the profit or loss moves by their cost and fees.
  auto mixed = Spread();
  mixed.push_back(Position({.quantity = 3, .strike = 100, .underlying = 100, .price = 4, .purchase = kToday + 1}));
  ChartModel without, with;
  without.Run(Spread(), in);
  with.Run(mixed, in);
  ASSERT_TRUE(with.HasCurves());
  EXPECT_EQ(Rows(with.DisplayCurve().rows), Rows(without.DisplayCurve().rows));
  EXPECT_EQ(Rows(with.FinalCurve().rows), Rows(without.FinalCurve().rows));
  EXPECT_NEAR(*with.PriceColumnProfit(), *without.PriceColumnProfit() - (3 * 4 * 100 + 2 * 3 * 2), 1e-9);
}

TEST(ChartModel, AfterEveryExpiryBothCurvesAreTheValueAtExpiry) {
  auto in = Inputs(100, 100);
  in.displayDate = kToday + 60;
  ChartModel model;
  model.Run(Spread(), in);
  ASSERT_TRUE(model.HasCurves());
  EXPECT_TRUE(std::equal(model.DisplaySums().begin(), model.DisplaySums().end(), model.FinalSums().begin()));
  EXPECT_EQ(Rows(model.DisplayCurve().rows), Rows(model.FinalCurve().rows));
}

TEST(ChartModel, TheEndDateValuesTheFinalCurveThen) {
  // One position expires before the end day, one after it; one is bought after the display day.
  const auto positions = Positions({{.strike = 100, .expiry = kToday + 10},
                                    {.call = false, .strike = 95, .expiry = kToday + 40},
                                    {.strike = 90, .purchase = kToday + 5}});
  auto in = Inputs(50, 100);
  in.endDateTicked = true;
  ChartModel model;
  model.Run(positions, in);
  for (std::size_t k = 0; k < 50; ++k) {
    const double x = model.Prices()[k];
    const double expected =
        optionspreis(true, x, 0.01, 0.2, 1e-8, 100) + optionspreis(false, x, 0.01, 0.2, 20 / 365.0, 95);
    EXPECT_NEAR(model.FinalSums()[k], expected, 1e-9) << x;
  }
}

TEST(ChartModel, TheZeroLevelIsTheSmallestProfitOfAtLeastZeroLeftmost) {
  auto in = Inputs(80, 100);
  in.displayDate = kToday + 60;  // at expiry: flat where out of the money
  in.orderGeb = 0;
  in.zins = 0;
  in.multi = 1;
  ChartModel model;

  // A put bought for nothing: a profit left of its strike, exactly 0 from there on.
  model.Run(Positions({{.call = false, .strike = 100, .underlying = 80, .price = 0}}), in);
  ASSERT_TRUE(model.HasCurves());
  std::size_t flat = 0;
  while (ProfitLoss(model.DisplaySums()[flat], model.Cost(), 1) != 0) ++flat;
  EXPECT_GE(model.Prices()[flat], 100);
  EXPECT_EQ(model.ZeroRow(), model.DisplayCurve().rows[flat]);

  // A loss at every column: none.
  model.Run(Positions({{.strike = 100, .underlying = 80, .price = 1000}}), in);
  ASSERT_TRUE(model.HasCurves());
  EXPECT_EQ(model.ZeroRow(), std::nullopt);
  EXPECT_EQ(Above(model.DisplayCurve().aboveZero), std::vector<std::uint8_t>(80, 0));
}

TEST(ChartModel, ANegativeMultiplierTurnsTheColoursNotTheRows) {
  auto in = Inputs(120, 100);
  ChartModel up, down;
  up.Run(Spread(), in);
  in.multi = -100;
  down.Run(Spread(), in);
  EXPECT_EQ(Rows(down.DisplayCurve().rows), Rows(up.DisplayCurve().rows));
  int turned = 0;
  for (std::size_t k = 0; k < 120; ++k) turned += up.DisplayCurve().aboveZero[k] != down.DisplayCurve().aboveZero[k];
  EXPECT_GT(turned, 100);
}

TEST(ChartModel, AChartNarrowerThanTwoColumnsRunsNoPass) {
  for (const int width : {0, 1}) {
    ChartModel model;
    model.Run(Spread(), Inputs(width, 100));
    EXPECT_FALSE(model.HasCurves());
    EXPECT_EQ(model.PriceColumn(), -1);
    EXPECT_EQ(model.Cost().cost, 0);
    EXPECT_EQ(model.Cost().fees, 0);
    EXPECT_EQ(model.Scale().Ticks().size(), static_cast<std::size_t>(width));
  }
}

// A small project's curves are valued on the calling thread, a large one's on every core.
TEST(ChartModel, AMouseMoveAllocatesNothing) {
  std::vector<OptionPosition> large;
  for (int i = 0; i < 100; ++i) large.push_back(Position({.strike = 80.0 + i % 41, .expiry = kToday + 20 + i}));
  for (const auto& positions : {Spread(), large}) {
    auto in = Inputs(1920, 600);
    ChartModel model;
    workbench::ChartTotals totals;
    const std::size_t start = AllocationCount();
    model.Run(positions, in);
    totals.Compute(positions, in, model.Cost());
    const std::size_t before = AllocationCount();
    EXPECT_GT(before, start);  // the first run takes its storage
    for (const int x : {5, 900, 1919}) {
      in.cursorx = x;
      model.Run(positions, in);
      totals.Compute(positions, in, model.Cost());
    }
    EXPECT_EQ(AllocationCount(), before) << positions.size() << " positions";
    EXPECT_EQ(model.CursorColumn(), 1919);
  }
}

TEST(ChartModel, CrossedEndsAndDamagedValuesDrawWhatTheyGive) {
  auto in = Inputs(40, 100);
  in.anzeige = -200;  // 4.8 down to -0.8: prices below 0 reach the pricing as they are
  ChartModel model;
  model.Run(Positions({{.strike = 3, .underlying = 1}}), in);
  EXPECT_GT(model.Prices().front(), model.Prices().back());
  EXPECT_DOUBLE_EQ(model.Prices().back(), -0.8);
  EXPECT_TRUE(model.Scale().Labels().empty());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<OptionPosition>> damaged = {
      Positions({{.strike = nan}}),
      Positions({{.strike = inf, .underlying = -inf}}),
      Positions({{.strike = 1e300, .volatility = -50}}),
      Positions({{.volatility = nan, .purchase = nan, .expiry = inf}}),
      Positions({{.quantity = std::numeric_limits<std::int32_t>::min(), .price = 1e308}}),
  };
  int drawn = 0;
  for (const auto& positions : damaged) {
    model.Run(positions, Inputs(40, 100));
    EXPECT_EQ(model.Scale().Ticks().size(), 40u);
    drawn += model.HasCurves();
    for (const int row : model.DisplayCurve().rows) EXPECT_TRUE(row >= 29 && row <= 84) << row;
    for (const int row : model.FinalCurve().rows) EXPECT_TRUE(row >= 29 && row <= 84) << row;
  }
  EXPECT_GE(drawn, 1);  // some still give curves to draw
}

}  // namespace
}  // namespace workbenchtest
