#include "pricing/implied_volatility.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pricing/blackscholes.h"
#include "pricing_inputs.h"
#include "reference_loops.h"

namespace {

using pricing::ImpliedVolatility;
using pricing::optionspreis;
using pricing_test::kInf;
using pricing_test::kNaN;

struct Search {
  bool iscall, short_position;
  double s, r, tges, k, price;
};

TEST(ImpliedVolatility, FindsTheGridPointNearestThePrice) {
  const double price = optionspreis(true, 100, 0.01, 0.2, 1, 100);
  EXPECT_DOUBLE_EQ(ImpliedVolatility(true, false, 100, 0.01, 1, 100, price), 0.2);
  // A sold option carries a negative price.
  const double put = optionspreis(false, 90, 0.01, 0.35, 45.0 / 365, 100);
  EXPECT_DOUBLE_EQ(ImpliedVolatility(false, true, 90, 0.01, 45.0 / 365, 100, -put), 0.35);
}

TEST(ImpliedVolatility, EdgeCasesOfTheGrid) {
  const struct {
    Search search;
    double sigma;
  } cases[] = {
      // A price of 0, or below the model value at 0.1 %: the first grid point.
      {{true, false, 100, 0.01, 1, 100, 0.0}, 0.001},
      {{true, false, 90, 0.01, 45.0 / 365, 100, 1e-30}, 0.001},
      // Above the model value at 1000 %: the last.
      {{true, false, 100, 0.01, 1, 100, 1e9}, 10.0},
      {{false, false, 90, 0.01, 45.0 / 365, 100, 95}, 10.0},
      // A positive price for a sold option: the negated model only moves away from it.
      {{true, true, 100, 0.01, 1, 100, 5}, 0.001},
      // ... unless the model rounds below 0 somewhere: far out of the money the call is
      // -5.5e-15 at 3.7 %, and that point is nearer; the grid's rule decides, not the hope.
      {{true, true, 90, 0.01, 45.0 / 365, 100, 5}, 0.037},
      // Deep out of the money at expiry every grid point prices 0: equal distances, the
      // lowest volatility wins.
      {{true, false, 50, 0.01, 1e-8, 100, 0.0}, 0.001},
      {{true, false, 50, 0.01, 1e-8, 100, 3.0}, 0.001},
      // Every model price NaN (negative strike), or the price NaN: the first point stands.
      {{true, false, 50, 0.01, 1, -1, 3.0}, 0.001},
      {{true, false, 100, 0.01, 1, 100, kNaN}, 0.001},
  };
  pricing_test::ForEachVectorWidth([&] {
    for (const auto& c : cases) {
      const Search& q = c.search;
      EXPECT_EQ(ImpliedVolatility(q.iscall, q.short_position, q.s, q.r, q.tges, q.k, q.price), c.sigma)
          << "price " << q.price << " s=" << q.s << " k=" << q.k << " t=" << q.tges;
    }
  });
}

// The winner of the plain loop over optionspreis, whatever the inputs: prices near a
// model value (where neighbouring points differ in the last bits), far off, of the wrong
// sign, and searches the option dialog cannot start.
TEST(ImpliedVolatility, SameWinnerAsThePlainLoopAtEveryWidth) {
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Search> searches;
  for (const pricing_test::OptionInput& o : pricing_test::RandomOptions(120, 9)) {
    const bool short_position = unit(g) < 0.3;
    double price = optionspreis(o.iscall, o.s, o.r, 0.001 * (1 + static_cast<int>(unit(g) * 3000)), o.tges, o.k);
    if (unit(g) < 0.3) price *= 1 + (unit(g) - 0.5) * 1e-9;
    if (short_position) price = -price;
    searches.push_back({o.iscall, short_position, o.s, o.r, o.tges, o.k, price});
  }
  for (double price : {0.0, -1.0, 1e9, kInf, -kInf, kNaN})
    for (double tges : {1e-8, 1.0, kNaN}) searches.push_back({false, false, 100, 0.01, tges, 95, price});
  searches.push_back({true, false, 100, 0.01, 1, 0, 100});  // strike 0
  searches.push_back({true, false, 0.0001, 0.01, 1, 0.0001, 0.00001});

  std::vector<double> expected;
  for (const Search& q : searches)
    expected.push_back(reference::ImpliedVolatility(q.iscall, q.short_position, q.s, q.r, q.tges, q.k, q.price));
  pricing_test::ForEachVectorWidth([&] {
    for (std::size_t i = 0; i < searches.size(); ++i) {
      const Search& q = searches[i];
      EXPECT_EQ(ImpliedVolatility(q.iscall, q.short_position, q.s, q.r, q.tges, q.k, q.price), expected[i])
          << "search " << i << " price " << q.price << " s=" << q.s << " k=" << q.k << " t=" << q.tges;
    }
  });
}

}  // namespace
