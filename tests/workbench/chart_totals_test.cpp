// Delta, theta, vega and gamma as differences of the profit or loss, the positions the
// totals count, and the information line.
#include "workbench/chart_totals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart_positions.h"
#include "pricing/blackscholes.h"

namespace workbenchtest {
namespace {

using pricing::optionspreis;
using workbench::ChartTotals;
using workbench::CostAndFees;
using workbench::InfoLine;
using workbench::ProjectCost;
using workbench::Sensitivities;

Sensitivities Totals(const std::vector<OptionPosition>& positions, const workbench::ChartInputs& in) {
  ChartTotals totals;
  return totals.Compute(positions, in, CostAndFees(positions, in.orderGeb));
}

TEST(ChartTotals, FiniteDifferencesOfTheProfitOrLoss) {
  // One call bought 10 days ago, 50 days to go, at S = 100, multiplier 100.
  const auto positions = Positions({{.strike = 100, .price = 3}});
  const auto in = Inputs();
  const Sensitivities s = Totals(positions, in);

  const double t = 50 / 365.0;
  const auto value = [&](double x, double sig, double years) { return optionspreis(true, x, 0.01, sig, years, 100); };
  const double x1 = 100 + 0.01;  // the stored price: its difference to S is the divisor
  EXPECT_NEAR(s.delta, (value(x1, 0.2, t) - value(100, 0.2, t)) * 100 / (x1 - 100), 1e-7);
  EXPECT_NEAR(s.vega, (value(100, 0.21, t) - value(100, 0.2, t)) * 100, 1e-9);
  EXPECT_NEAR(s.theta, (value(100, 0.2, 49 / 365.0) - value(100, 0.2, t)) * 100, 1e-9);
  const double up = (value(101.01, 0.2, t) - value(101, 0.2, t)) * 100 / (101.01 - 101.0);
  EXPECT_NEAR(s.gamma, up - s.delta, 1e-6);
  // What a trader expects of a long call at the money.
  EXPECT_NEAR(s.delta, 54, 2);
  EXPECT_GT(s.gamma, 0);
  EXPECT_LT(s.theta, 0);
  EXPECT_GT(s.vega, 0);
}

TEST(ChartTotals, OnlyPositionsLiveOnTheDisplayDayCount) {
  struct Case {
    const char* name;
    std::vector<OptionPosition> positions;
    bool counts;
  };
  const Case cases[] = {
      {"bought on the display day", Positions({{.purchase = kToday}}), true},
      {"bought the day after", Positions({{.purchase = kToday + 1}}), false},
      {"expires the day before", Positions({{.strike = 90, .expiry = kToday - 1}}), false},
      {"switched off", Positions({{.off = true}}), false},
      {"none", {}, false},
  };
  for (const Case& c : cases) {
    const Sensitivities s = Totals(c.positions, Inputs());
    EXPECT_EQ(s.delta != 0, c.counts) << c.name;
    EXPECT_EQ(s.vega != 0, c.counts) << c.name;
    EXPECT_EQ(s.theta != 0, c.counts) << c.name;
    EXPECT_EQ(s.gamma != 0, c.counts) << c.name;
  }
}

TEST(ChartTotals, APositionOnItsExpiryDayCountsAtItsValueAtExpiry) {
  auto in = Inputs();
  const auto positions = Positions({{.quantity = 3, .strike = 100, .expiry = kToday + 0.1}});
  in.kurs = 110;  // in the money: the value moves one to one with the price
  Sensitivities s = Totals(positions, in);
  EXPECT_NEAR(s.delta, 3 * 100, 1e-6);
  EXPECT_EQ(s.theta, 0);  // 1e-8 years either way
  EXPECT_NEAR(s.vega, 0, 1e-6);
  EXPECT_NEAR(s.gamma, 0, 1e-6);
  in.kurs = 90;
  s = Totals(positions, in);
  EXPECT_EQ(s.delta, 0);
}

TEST(ChartTotals, AMultiplierOfZeroLeavesOnlyTheFees) {
  auto in = Inputs();
  in.multi = 0;
  const auto positions = Positions({{.quantity = 4, .price = 2.5}});
  const Sensitivities s = Totals(positions, in);
  EXPECT_EQ(s.delta, 0);
  EXPECT_EQ(s.theta, 0);
  EXPECT_EQ(s.vega, 0);
  EXPECT_EQ(s.gamma, 0);
  EXPECT_EQ(InfoLine(s, CostAndFees(positions, in.orderGeb), in.multi),
            QString::fromUtf8("Ordergebühren: 16.00; Preis der Roduzura: 0.00; Gesamt Theta: 0.00; "
                              "Gesamt Vega: 0.00; Gesamt Gamma: 0.00"));
}

TEST(ChartTotals, TheLineShowsTheFeesAsTheyAreAndThePriceMultiplied) {
  const Sensitivities s{.delta = 1, .theta = -2.345, .vega = 12.5, .gamma = 0.004};
  EXPECT_EQ(InfoLine(s, {.cost = -1.25, .fees = 8}, 100),
            QString::fromUtf8("Ordergebühren: 8.00; Preis der Roduzura: -125.00; Gesamt Theta: -2.35; "
                              "Gesamt Vega: 12.50; Gesamt Gamma: 0.00"));
  // A chart too narrow for a pass counts no cost: both amounts read 0.
  EXPECT_TRUE(
      InfoLine(s, ProjectCost{}, 100).startsWith(QString::fromUtf8("Ordergebühren: 0.00; Preis der Roduzura: 0.00;")));
}

}  // namespace
}  // namespace workbenchtest
