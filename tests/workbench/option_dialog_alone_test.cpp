// The option dialog on its own, without the main window or a started program: a
// position loaded into it and stored back, the rate it asks for at every
// computation, a new position's dates and price.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "option_dialog_fixture.h"
#include "position_bits.h"
#include "pricing/blackscholes.h"
#include "pricing/implied_volatility.h"
#include "scripted_services.h"

namespace workbenchtest {
namespace {

using pricing::ImpliedVolatility;
using pricing::optionspreis;
using testsupport::Bits;

constexpr double kPurchase = 45000.75;  // 15.03.2023 18:00

class OptionDialogAloneTest : public ::testing::Test {
 protected:
  testsupport::ScriptedMessageBoxes boxes;
  TEditOptionForm d{nullptr};
  double ratePercent = 1;
  int asked = 0;

  void SetUp() override {
    d.SetRateSource([this] {
      ++asked;
      return ratePercent;
    });
  }
};

// Each position is loaded over the one before, so every field and both radio pairs
// change; nothing is computed while loading, and the record comes back as it went
// in, flag bytes as 0 or 1 and values at the fields' 4 decimals.
TEST_F(OptionDialogAloneTest, LoadedPositionComesBackFromStore) {
  const struct {
    const char* what;
    OptionPosition in, out;
  } cases[] = {
      {"sold put, switched off",
       {1, 0, 0, 7, 105.5, 99.25, -3.75, 22.53, kPurchase, kPurchase + 45},
       {1, 0, 0, 7, 105.5, 99.25, -3.75, 22.53, kPurchase, kPurchase + 45}},
      {"bought call",
       {0, 1, 1, 12, 100, 90, 4.1234, 31.4, kPurchase + 1.25, kPurchase + 90.5},
       {0, 1, 1, 12, 100, 90, 4.1234, 31.4, kPurchase + 1.25, kPurchase + 90.5}},
      {"flag bytes of a damaged file",
       {7, 0, 0x80, 3, 1, 2, 0, 5, kPurchase, kPurchase},
       {1, 0, 1, 3, 1, 2, 0, 5, kPurchase, kPurchase}},
      {"more decimals than the fields keep",
       {0, 1, 0, 1, 100.123456, 89.99994, 1.00004, 20.00006, kPurchase, kPurchase + 45},
       {0, 1, 0, 1, 100.1235, 89.9999, 1, 20.0001, kPurchase, kPurchase + 45}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.LoadPosition(c.in);
    EXPECT_FALSE(d.inch);
    EXPECT_EQ(asked, 0);
    OptionPosition stored{};
    d.StorePosition(stored);
    EXPECT_EQ(Bits(stored), Bits(c.out));
  }
}

TEST_F(OptionDialogAloneTest, RateIsAskedForAtEveryComputation) {
  d.LoadPosition({0, 1, 1, 1, 100, 90, 1, 20, kPurchase, kPurchase + 45});
  const double t = 45.0 / 365;
  for (const double rate : {1.0, 5.0, 0.0}) {
    ratePercent = rate;
    const int before = asked;
    UserType(d.VolEd, "25");
    EXPECT_EQ(d.OptionPriceEd->Text(), Shown(optionspreis(true, 90, rate / 100, 0.25, t, 100))) << rate;
    UserType(d.OptionPriceEd, "3");
    EXPECT_EQ(d.VolEd->Text(), Shown(ImpliedVolatility(true, false, 90, rate / 100, t, 100, 3) * 100)) << rate;
    EXPECT_GE(asked - before, 2) << rate;
  }
}

// Without a rate, or with one that fails, the computation is dropped like any that
// fails: the fields keep their texts and the guard is clear again.
TEST_F(OptionDialogAloneTest, ComputationWithoutARateIsDropped) {
  const std::function<double()> sources[] = {nullptr, []() -> double { throw std::runtime_error("no rate"); }};
  for (const auto& source : sources) {
    d.SetRateSource(source);
    UserType(d.OptionPriceEd, "3");
    UserType(d.VolEd, "33");
    EXPECT_FALSE(d.inch);
    EXPECT_EQ(d.VolEd->Text(), "33");
    EXPECT_EQ(d.OptionPriceEd->Text(), "3");
  }
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OptionDialogAloneTest, NewPositionStartsNowAndExpiresIn45DaysAtItsVolatility) {
  d.LoadPosition({0, 0, 0, 4, 110, 95, -2, 30, kPurchase - 100, kPurchase - 50});
  ratePercent = 2;
  d.PrepareNewPosition(kPurchase);
  OptionPosition stored{};
  d.StorePosition(stored);
  EXPECT_EQ(Bits(stored), Bits({0, 0, 0, 4, 110, 95, stored.price, 30, kPurchase, kPurchase + 45}));
  EXPECT_EQ(d.OptionPriceEd->Text(), Shown(-optionspreis(false, 95, 0.02, 0.3, 45.0 / 365, 110)));
  EXPECT_FALSE(d.inch);
}

}  // namespace
}  // namespace workbenchtest
