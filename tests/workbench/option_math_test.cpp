// The option dialog's computations on plain values: the price from the volatility,
// the grid volatility from the price, and the sign check of OK.
#include "workbench/option_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pricing/blackscholes.h"

namespace {

using pricing::optionspreis;
using workbench::GridVolatilityOf;
using workbench::OptionInputs;
using workbench::OptionPriceOf;
using workbench::PriceSignMessage;

constexpr double kPurchase = 45000.75;  // 15.03.2023 18:00

// The dialog's initial fields: a bought call, strike 100, underlying 90, rate 1 %,
// 45 days, price 1, volatility 20 %.
OptionInputs Defaults() {
  OptionInputs in;
  in.purchasedate = kPurchase;
  in.expirydate = kPurchase + 45;
  return in;
}

// The grid's rule written out: the first point of least distance to the price.
double NearestGridPoint(const OptionInputs& in, double t) {
  double best = 0, bestDistance = 0;
  for (int i = 1; i <= 10000; ++i) {
    const double sigma = i / 1000.0;
    double model = optionspreis(in.iscall, in.underlying, in.ratePercent / 100, sigma, t, in.strike);
    if (in.isshort) model = -model;
    const double d = std::fabs(in.price - model);
    if (i == 1 || d < bestDistance) {
      best = sigma;
      bestDistance = d;
    }
  }
  return best * 100;
}

TEST(OptionMath, PriceFollowsTheVolatilityWithTheSignOfTheAction) {
  OptionInputs in = Defaults();
  const double t = 45.0 / 365;
  EXPECT_EQ(OptionPriceOf(in), optionspreis(true, 90, 0.01, 0.2, t, 100));
  EXPECT_NEAR(OptionPriceOf(in), 0.202825, 5e-7);
  in.isshort = true;
  in.iscall = false;
  EXPECT_NEAR(OptionPriceOf(in), -10.079613, 5e-7);
  // The rate is a percentage, the volatility too.
  in = Defaults();
  in.ratePercent = 5;
  in.volatility = 35;
  EXPECT_EQ(OptionPriceOf(in), optionspreis(true, 90, 0.05, 0.35, t, 100));
  // A volatility of 0 prices at the discounted intrinsic value (here r = 0, t = 1 year).
  in = Defaults();
  in.underlying = 110;
  in.ratePercent = 0;
  in.volatility = 0;
  in.expirydate = kPurchase + 365;
  EXPECT_EQ(OptionPriceOf(in), 10);
}

TEST(OptionMath, PurchaseOnOrAfterExpiryValuesTheSmallestTime) {
  OptionInputs in = Defaults();
  in.underlying = 110;
  for (double expiry : {kPurchase, kPurchase + 0.2, kPurchase - 3}) {
    in.expirydate = expiry;
    EXPECT_NEAR(OptionPriceOf(in), 10.00000001, 5e-9) << expiry;
    // The search runs all the same: at any volatility the model is the intrinsic value.
    in.price = 10.00000001;
    EXPECT_EQ(GridVolatilityOf(in), NearestGridPoint(in, 1e-8)) << expiry;
  }
  // One whole day apart, whatever the times of day: 1/365.
  in.purchasedate = 45000.99;
  in.expirydate = 45001.01;
  in.volatility = 30;
  EXPECT_EQ(OptionPriceOf(in), optionspreis(true, 110, 0.01, 0.3, 1.0 / 365, 100));
}

TEST(OptionMath, GridVolatilityEdgeCases) {
  struct Case {
    const char* what;
    bool iscall, isshort;
    double underlying, price, volatility;
  };
  const Case cases[] = {
      {"price 0", true, false, 90, 0, 0.1},
      {"below the model at 0.1 %", true, false, 90, 1e-30, 0.1},
      {"above the model at 1000 %", true, false, 90, 1e6, 1000},
      {"a put above its 1000 % value", false, false, 90, 95, 1000},
      {"the model at 20 %", true, false, 90, optionspreis(true, 90, 0.01, 0.2, 45.0 / 365, 100), 20},
      {"a sold put at -(its 35 % value)", false, true, 90, -optionspreis(false, 90, 0.01, 0.35, 45.0 / 365, 100), 35},
      // A positive price for a sold option at the money: the negated model only moves
      // away from it, so the first point.
      {"positive price, sold, at the money", true, true, 100, 5, 0.1},
  };
  for (const Case& c : cases) {
    OptionInputs in = Defaults();
    in.iscall = c.iscall;
    in.isshort = c.isshort;
    in.underlying = c.underlying;
    in.price = c.price;
    EXPECT_NEAR(GridVolatilityOf(in), c.volatility, 1e-12) << c.what;
    EXPECT_EQ(GridVolatilityOf(in), NearestGridPoint(in, 45.0 / 365)) << c.what;
  }
}

// At the dialog's defaults (a call 10 below its strike, 45 days) the model of a few
// grid points rounds a hair below 0, so the negated model of a sold call lies a hair
// above 0 and nearer to a positive price than the first point's: the grid's rule
// picks 3.7 %, not 0.1 %.
TEST(OptionMath, PositivePriceOfASoldCallFollowsTheGridsRule) {
  OptionInputs in = Defaults();
  in.isshort = true;
  EXPECT_LT(optionspreis(true, 90, 0.01, 0.037, 45.0 / 365, 100), 0);
  for (double price : {1.0, 5.0, 0.0001}) {
    in.price = price;
    EXPECT_EQ(GridVolatilityOf(in), NearestGridPoint(in, 45.0 / 365)) << price;
    EXPECT_NEAR(GridVolatilityOf(in), 3.7, 1e-12) << price;
  }
}

// A sold option's negative price finds the volatility a bought one finds at the
// positive price: the model is negated, the distances are the same.
TEST(OptionMath, SoldAndBoughtFindTheSameVolatility) {
  for (double price : {0.5, 2.0, 7.5, 12.0}) {
    for (bool iscall : {true, false}) {
      OptionInputs bought = Defaults();
      bought.iscall = iscall;
      bought.price = price;
      OptionInputs sold = bought;
      sold.isshort = true;
      sold.price = -price;
      EXPECT_EQ(GridVolatilityOf(sold), GridVolatilityOf(bought)) << price << " call " << iscall;
    }
  }
}

TEST(OptionMath, OkRefusesAPriceAgainstTheAction) {
  const struct {
    bool isshort;
    double price;
    int message;
  } cases[] = {
      {true, 0.0001, 8},   {true, 5, 8},   {true, 0, 0},  {true, -0.0, 0},  {true, -3, 0},
      {false, -0.0001, 9}, {false, -5, 9}, {false, 0, 0}, {false, -0.0, 0}, {false, 3, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PriceSignMessage(c.isshort, c.price), c.message) << c.isshort << c.price;
}

}  // namespace
