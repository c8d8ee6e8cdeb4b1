// Which positions each valuation rule counts and with what time, the cost and fees, and
// the profit or loss, against optionspreis called position by position.
#include "workbench/project_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart_positions.h"
#include "platform/parallel_blocks.h"
#include "pricing/blackscholes.h"
#include "pricing_inputs.h"

namespace workbenchtest {
namespace {

using pricing::optionspreis;
using workbench::CostAndFees;
using workbench::ProfitLoss;
using workbench::ProjectCost;
using workbench::ProjectValue;
using workbench::ValueRule;

// A position as a rule should count it: which one, and its years to expiry.
struct Counted {
  std::size_t index;
  double tges;
};

double Reference(const std::vector<OptionPosition>& positions, const std::vector<Counted>& counted,
                 const workbench::ChartInputs& in, double x, double extra) {
  double sum = 0;
  for (const Counted& c : counted) {
    const OptionPosition& p = positions[c.index];
    const double v =
        optionspreis(p.iscall != 0, x, in.zins / 100, (p.volatility + in.volAdd + extra) / 100, c.tges, p.strike) *
        p.quantity;
    sum = p.islong != 0 ? sum + v : sum - v;
  }
  return sum;
}

TEST(ProjectValue, EachRuleCountsItsPositionsWithItsTime) {
  // Dates carry times of day: only the day numbers count.
  const auto positions = Positions({
      {.strike = 100},                                                         // 0: bought earlier, expires in 50 days
      {.call = false, .buy = false, .quantity = 3, .purchase = kToday + 1.1},  // 1: bought the next day
      {.strike = 95, .purchase = kToday + 0.9, .expiry = kToday + 10.1},       // 2: bought on the display day
      {.call = false, .strike = 105, .expiry = kToday - 5.5},                  // 3: expired before the display day
      {.buy = false, .quantity = 2, .strike = 98, .expiry = kToday + 0.2},     // 4: expires on the display day
      {.strike = 90, .off = true},                                             // 5: switched off
      {.quantity = 4, .strike = 110, .expiry = kToday + 30.9},                 // 6: expires after the end day
  });
  const double day = 1 / 365.0;
  struct Case {
    ValueRule rule;
    bool endTicked;
    double extra;
    std::vector<Counted> counted;
  };
  const Case cases[] = {
      {ValueRule::kDisplay, false, 0, {{0, 50 * day}, {2, 10 * day}, {3, 1e-8}, {4, 1e-8}, {6, 30 * day}}},
      {ValueRule::kDisplay, true, 0, {{0, 50 * day}, {2, 10 * day}, {3, 1e-8}, {4, 1e-8}, {6, 30 * day}}},
      {ValueRule::kFinal, false, 0, {{0, 1e-8}, {2, 1e-8}, {3, 1e-8}, {4, 1e-8}, {6, 1e-8}}},
      // The end day is 20 days on: what expires before it counts at expiry, the rest with the time left then.
      {ValueRule::kFinal, true, 0, {{0, 30 * day}, {2, 1e-8}, {3, 1e-8}, {4, 1e-8}, {6, 10 * day}}},
      {ValueRule::kTotals, false, 0, {{0, 50 * day}, {2, 10 * day}, {4, 1e-8}, {6, 30 * day}}},
      {ValueRule::kTotals, false, 1, {{0, 50 * day}, {2, 10 * day}, {4, 1e-8}, {6, 30 * day}}},
      {ValueRule::kTotalsOneDayOn, false, 0, {{0, 49 * day}, {2, 9 * day}, {4, 1e-8}, {6, 29 * day}}},
  };
  auto in = Inputs();
  in.volAdd = -2.5;
  ProjectValue value;
  for (const Case& c : cases) {
    in.endDateTicked = c.endTicked;
    value.Count(positions, in, c.rule, c.extra);
    EXPECT_EQ(value.Counted(), c.counted.size()) << int(c.rule);
    for (const double x : {60.0, 97.5, 100.0, 131.25}) {
      EXPECT_NEAR(value.At(x), Reference(positions, c.counted, in, x, c.extra), 1e-9) << int(c.rule) << " at " << x;
    }
  }
}

TEST(ProjectValue, AVolatilityOfMinusZeroCountsAsZero) {
  // (-0 + -0) / 100 would be -0, and the formula's division by zero would go the other
  // way: the call in the money would be worth nothing.
  const auto positions = Positions({{.volatility = -0.0, .expiry = kToday + 20}});
  auto in = Inputs();
  in.volAdd = -0.0;
  ProjectValue value;
  value.Count(positions, in, ValueRule::kDisplay);
  const double expected = optionspreis(true, 120, 0.01, +0.0, 20 / 365.0, 100);
  EXPECT_GT(expected, 19);
  EXPECT_EQ(value.At(120), expected);
}

// The chart's two curves valued together, their columns spread over threads: every
// column the bits each curve gives on its own at that one price (which the pricing
// tests hold to optionspreis), at every thread count and vector width.
TEST(ProjectValue, BothCurvesAtOnceGiveTheSameBitsAtEveryThreadCountAndWidth) {
  std::vector<OptionPosition> positions;  // enough to be spread over threads at both widths
  for (int i = 0; i < 60; ++i) {
    positions.push_back(Position({.call = i % 2 == 0,
                                  .buy = i % 3 != 1,
                                  .quantity = 1 + i % 7,
                                  .strike = 70 + i * 1.75,
                                  .volatility = 8 + i % 13 * 3.5,
                                  .expiry = kToday + 1 + i * 9}));
  }
  positions[5].deactivated = 1;
  positions[6].purchasedate = kToday + 3;  // bought later: neither curve counts it
  std::vector<double> wide, narrow;
  for (int c = 0; c < 1920; ++c) wide.push_back(40 + 140.0 * c / 1919);
  for (int c = 0; c < 1001; ++c) narrow.push_back(180 - 150.0 * c / 1000);  // the last block a partial one
  for (const bool endTicked : {false, true}) {
    auto in = Inputs();
    in.endDateTicked = endTicked;
    ProjectValue display, final;
    display.Count(positions, in, ValueRule::kDisplay);
    final.Count(positions, in, ValueRule::kFinal);
    for (const std::vector<double>* prices : {&wide, &narrow}) {
      std::vector<double> expectedDisplay, expectedFinal;
      for (const double x : *prices) {
        expectedDisplay.push_back(display.At(x));
        expectedFinal.push_back(final.At(x));
      }
      for (const int threads : {1, 2, 3, 8, 13}) {
        SCOPED_TRACE(testing::Message() << threads << " threads, " << prices->size() << " columns");
        platform::UseBlockThreads(threads);
        pricing_test::ForEachVectorWidth([&] {
          std::vector<double> displaySums(prices->size(), -1), finalSums(prices->size(), -1);
          display.At(*prices, displaySums, final, finalSums);
          std::size_t wrong = 0;
          for (std::size_t c = 0; c < prices->size(); ++c) {
            wrong += !pricing_test::SameValue(displaySums[c], expectedDisplay[c]);
            wrong += !pricing_test::SameValue(finalSums[c], expectedFinal[c]);
          }
          EXPECT_EQ(wrong, 0u);
        });
      }
    }
  }
  platform::UseBlockThreads(0);
}

TEST(ProjectValue, CostAndFeesCountEverySwitchedOnPositionWhateverItsDates) {
  const auto positions = Positions({
      {.quantity = 10, .price = 5.5},
      {.buy = false, .quantity = 4, .price = -2.25, .purchase = kToday + 30},  // bought later, sold: lowers the cost
      {.quantity = 7, .price = 3, .expiry = kToday - 100},
      {.quantity = 1000, .price = 9, .off = true},
  });
  const ProjectCost total = CostAndFees(positions, 1.5);
  EXPECT_DOUBLE_EQ(total.cost, 10 * 5.5 - 4 * 2.25 + 7 * 3);
  EXPECT_DOUBLE_EQ(total.fees, 2 * 21 * 1.5);
  EXPECT_EQ(CostAndFees({}, 1.5).cost, 0);

  // Twice the largest quantity a file can hold does not wrap around.
  const auto large = Positions({{.quantity = std::numeric_limits<std::int32_t>::max(), .price = 1}});
  EXPECT_EQ(CostAndFees(large, 2).fees, 4.0 * std::numeric_limits<std::int32_t>::max());
}

TEST(ProjectValue, ProfitLossMultipliesAllButTheFees) {
  const ProjectCost cost{.cost = 3.5, .fees = 8};
  EXPECT_EQ(ProfitLoss(10, cost, 100), (10 - 3.5) * 100 - 8);
  EXPECT_EQ(ProfitLoss(10, cost, -1), -(10 - 3.5) - 8);
  EXPECT_EQ(ProfitLoss(10, cost, 0), -8);
}

}  // namespace
}  // namespace workbenchtest
