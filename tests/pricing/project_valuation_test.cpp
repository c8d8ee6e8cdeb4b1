#include "pricing/project_valuation.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pricing_inputs.h"
#include "reference_loops.h"

namespace {

using pricing::CountedPosition;
using pricing_test::kInf;
using pricing_test::kNaN;
using pricing_test::SameValue;

// A project as the chart counts it: mixed positions, and some a file can bring in.
std::vector<CountedPosition> MixedPositions(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<CountedPosition> out;
  for (const pricing_test::OptionInput& o : pricing_test::RandomOptions(count, seed)) {
    out.push_back({o.iscall, unit(g) < 0.6, static_cast<double>(1 + static_cast<int>(unit(g) * 1000)),
                   50 + unit(g) * 100, o.sig, o.tges});
  }
  return out;
}

pricing::ProjectValuation Valuation(const std::vector<CountedPosition>& positions, double rate) {
  pricing::ProjectValuation valuation;
  valuation.Reset(rate);
  for (const CountedPosition& p : positions) valuation.Add(p);
  return valuation;
}

std::size_t Mismatches(const std::vector<double>& sums, const std::vector<CountedPosition>& positions, double rate,
                       const std::vector<double>& prices) {
  std::size_t wrong = 0;
  for (std::size_t c = 0; c < prices.size(); ++c) {
    const double expected = reference::ProjectValue(positions, rate, prices[c]);
    if (SameValue(sums[c], expected)) continue;
    if (wrong++ == 0)
      ADD_FAILURE() << "column " << c << " at " << prices[c] << ": " << sums[c] << " instead of " << expected;
  }
  return wrong;
}

// The chart's second curve of the same positions: at expiry (1e-8 years) or later.
std::vector<CountedPosition> SecondCurve(std::vector<CountedPosition> positions) {
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i].tges = i % 2 != 0 ? 1e-8 : positions[i].tges * 3;
  return positions;
}

// Every way of valuing: alone, with a second curve of the same positions (one logarithm
// for both), and beside a valuation of other positions (each on its own).
void ExpectSameAsThePlainLoop(const std::vector<CountedPosition>& positions, double rate,
                              const std::vector<double>& prices) {
  const pricing::ProjectValuation valuation = Valuation(positions, rate);
  ASSERT_EQ(valuation.Count(), positions.size());
  const std::vector<CountedPosition> second = SecondCurve(positions);
  const std::vector<CountedPosition> other(positions.rbegin(), positions.rend());
  const double secondRate = rate + 0.01;
  pricing_test::ForEachVectorWidth([&] {
    std::vector<double> sums(prices.size(), -1);
    valuation.ValueAt(prices, sums);
    EXPECT_EQ(Mismatches(sums, positions, rate, prices), 0u) << "of " << prices.size() << " columns";
    for (std::size_t c : {std::size_t{0}, prices.size() / 2, prices.size() - 1}) {
      EXPECT_TRUE(SameValue(valuation.ValueAt(prices[c]), reference::ProjectValue(positions, rate, prices[c])))
          << "one price, column " << c;
    }
    for (const auto* with : {&second, &other}) {
      std::vector<double> first(prices.size(), -1), sums2(prices.size(), -1);
      valuation.ValueAt(prices, first, Valuation(*with, secondRate), sums2);
      EXPECT_EQ(Mismatches(first, positions, rate, prices), 0u)
          << (with == &second ? "with its second curve" : "beside others");
      EXPECT_EQ(Mismatches(sums2, *with, secondRate, prices), 0u) << (with == &second ? "second curve" : "the others");
    }
  });
}

// The columns of a chart 1921 pixels wide over a price range, and prices no chart makes.
std::vector<double> Columns(double xmin, double xmax, int width) {
  std::vector<double> x;
  for (int c = 0; c < width; ++c) x.push_back(xmin + (xmax - xmin) * c / (width - 1));
  for (double edge : {0.0001, 0.0, -1.0, kInf, -kInf, kNaN}) x.push_back(edge);
  return x;
}

TEST(ProjectValuation, SumsEveryColumnBitForBitInTheOrderAdded) {
  const std::vector<CountedPosition> positions = MixedPositions(60, 21);
  const std::vector<double> prices = Columns(0.0001, 260, 1921);
  ExpectSameAsThePlainLoop(positions, 0.01, prices);

  // The order counts: summed the other way round some columns end in other bits, so
  // the test above would see a valuation that reordered the positions.
  const std::vector<CountedPosition> reversed(positions.rbegin(), positions.rend());
  int moved = 0;
  for (double x : prices)
    moved += !SameValue(reference::ProjectValue(reversed, 0.01, x), reference::ProjectValue(positions, 0.01, x));
  EXPECT_GT(moved, 0);
}

TEST(ProjectValuation, PositionsAFileOrTheOffsetCanBringIn) {
  std::vector<CountedPosition> positions;
  for (double strike : {0.0, -5.0, 100.0, 0.0001})
    for (double sig : {0.0, -0.2, 0.2})
      for (double tges : {1e-8, 1.0})
        for (bool call : {true, false})
          for (bool islong : {true, false}) positions.push_back({call, islong, 3, strike, sig, tges});
  // Without the positions that make every column NaN, the others still count exactly.
  std::vector<CountedPosition> finite;
  for (const CountedPosition& p : positions)
    if (p.strike >= 0 && !(p.sig == 0 && p.strike == 100)) finite.push_back(p);
  for (double rate : {0.0, 0.05}) {
    ExpectSameAsThePlainLoop(positions, rate, Columns(0.0001, 200, 130));
    ExpectSameAsThePlainLoop(finite, rate, Columns(0.0001, 200, 130));
  }
}

TEST(ProjectValuation, NoPositionsIsWorthZeroAndResetForgetsThem) {
  pricing::ProjectValuation valuation;
  valuation.Reset(0.01);
  EXPECT_EQ(valuation.ValueAt(100), 0.0);
  valuation.Add({true, true, 1, 100, 0.2, 1});
  EXPECT_GT(valuation.ValueAt(100), 8);
  valuation.Reset(0.01);
  EXPECT_EQ(valuation.Count(), 0u);
  std::vector<double> prices = {90, 100, 110}, sums(3, -1);
  valuation.ValueAt(prices, sums);
  EXPECT_EQ(sums, (std::vector<double>{0, 0, 0}));
}

}  // namespace
