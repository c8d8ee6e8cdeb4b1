#include <gtest/gtest.h>

#include <cmath>

#include "pricing/blackscholes.h"
#include "pricing/expiry.h"

using pricing::CumulativeNormal;
using pricing::optionspreis;
using pricing::TimeToExpiry;

TEST(CumulativeNormal, MatchesTheApproximationsDigits) {
  EXPECT_NEAR(CumulativeNormal(0), 0.49999999948, 5e-12);
  EXPECT_NEAR(CumulativeNormal(1), 0.84134474, 5e-9);
  EXPECT_NEAR(CumulativeNormal(-1), 0.15865526, 5e-9);
  EXPECT_EQ(CumulativeNormal(INFINITY), 1.0);
  EXPECT_EQ(CumulativeNormal(-INFINITY), 0.0);
}

TEST(Optionspreis, SampleValues) {
  const struct {
    bool call;
    double s, r, sig, t, k, price, tolerance;
  } cases[] = {
      {true, 100, 0.01, 0.2, 1, 100, 8.433327, 5e-7},
      {false, 100, 0.01, 0.2, 1, 100, 7.438311, 5e-7},
      {true, 90, 0.01, 0.2, 45.0 / 365, 100, 0.202825, 5e-7},
      {false, 90, 0.01, 0.2, 45.0 / 365, 100, 10.079613, 5e-7},
      {true, 110, 0.01, 0.2, 1e-8, 100, 10.00000001, 5e-9},
      {false, 110, 0.01, 0.2, 1e-8, 100, 0.0, 5e-9},
      // No volatility: intrinsic value of the forward.
      {true, 110, 0.0, 0.0, 1, 100, 10.0, 1e-12},
      {false, 110, 0.0, 0.0, 1, 100, 0.0, 1e-12},
      // A strike of 0 (only from a file): the call is worth the underlying.
      {true, 110, 0.01, 0.2, 1, 0, 110.0, 1e-12},
      {false, 110, 0.01, 0.2, 1, 0, 0.0, 1e-12},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(optionspreis(c.call, c.s, c.r, c.sig, c.t, c.k), c.price, c.tolerance)
        << (c.call ? "call" : "put") << " s=" << c.s << " sig=" << c.sig << " t=" << c.t << " k=" << c.k;
  }
}

TEST(Optionspreis, DegenerateInputsGiveNaNNotATrap) {
  // Zero volatility right at the money forward: 0/0.
  EXPECT_TRUE(std::isnan(optionspreis(true, 100, 0, 0, 1, 100)));
  // Negative strike: the logarithm is undefined.
  EXPECT_TRUE(std::isnan(optionspreis(true, 100, 0.01, 0.2, 1, -5)));
  // Negative volatility is taken as it is: same square, negative divisor.
  EXPECT_TRUE(std::isfinite(optionspreis(true, 100, 0.01, -0.2, 1, 100)));
}

TEST(TimeToExpiry, CountsWholeDaysOnly) {
  const double day = 45000;
  const struct {
    double later, earlier, years;
  } cases[] = {
      {day + 1 + 1.0 / 1440, day + 1439.0 / 1440, 1.0 / 365},  // 23:59 to next day 00:01
      {day + 0.9, day + 0.1, 1e-8},                            // same day
      {day, day + 3, 1e-8},                                    // expiry before purchase
      {day + 45, day, 45.0 / 365},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TimeToExpiry(c.later, c.earlier), c.years);
  EXPECT_TRUE(std::isnan(TimeToExpiry(NAN, day)));
  // One day fewer (theta): the day is taken off the whole-day count. Near day 0 that is
  // not the rule applied to a date one day earlier (-0.5 would cut to day 0, not -1).
  EXPECT_DOUBLE_EQ(TimeToExpiry(day + 46.5, day + 0.5, 1), 45.0 / 365);
  EXPECT_DOUBLE_EQ(TimeToExpiry(day + 1.9, day + 0.2, 1), 1e-8);
  EXPECT_DOUBLE_EQ(TimeToExpiry(0.5, -2.5, 1), 1.0 / 365);
}
