#include "pricing/elementary.h"

#include <gtest/gtest.h>
#include <sleef.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "pricing/kernels.h"
#include "pricing_inputs.h"

namespace {

using pricing_test::kInf;
using pricing_test::kNaN;
using pricing_test::SameValue;

// The distance of got from the exact value in units of the last place of a double there.
double UlpError(double got, long double exact) {
  const double rounded = static_cast<double>(exact);
  if (rounded == 0 || std::isinf(rounded)) return got == rounded ? 0 : kInf;
  const int exponent = std::ilogb(rounded);
  const double ulp = std::ldexp(1.0, exponent - 52 < -1074 ? -1074 : exponent - 52);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

// Arguments of exp over its whole finite range and closely where pricing uses it
// (minus half a square, minus rate times time); of log over every positive double,
// subnormals included, and closely around 1 (ratios of price to strike).
std::vector<double> ExpArguments() {
  std::mt19937_64 g(3);
  std::vector<double> x;
  std::uniform_real_distribution<double> whole(-745.2, 709.8), near(-60, 0.5);
  for (int i = 0; i < 300000; ++i) x.push_back(whole(g));
  for (int i = 0; i < 300000; ++i) x.push_back(near(g));
  return x;
}

std::vector<double> LogArguments() {
  std::mt19937_64 g(5);
  std::vector<double> x;
  std::uniform_int_distribution<std::uint64_t> bits(1, 0x7fefffffffffffffULL);
  std::uniform_real_distribution<double> near(0.05, 20);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t b = bits(g);
    double v;
    std::memcpy(&v, &b, sizeof v);
    x.push_back(v);
  }
  for (int i = 0; i < 300000; ++i) x.push_back(near(g));
  return x;
}

TEST(Elementary, StaysWithinOneUlpOfAnExtendedPrecisionReference) {
  double worst_exp = 0, worst_log = 0;
  for (double x : ExpArguments())
    worst_exp = std::fmax(worst_exp, UlpError(pricing::Exp(x), std::exp(static_cast<long double>(x))));
  for (double x : LogArguments())
    worst_log = std::fmax(worst_log, UlpError(pricing::Log(x), std::log(static_cast<long double>(x))));
  EXPECT_LE(worst_exp, 1.0);
  EXPECT_LE(worst_log, 1.0);
  RecordProperty("worst_exp_ulp", std::to_string(worst_exp));
  RecordProperty("worst_log_ulp", std::to_string(worst_log));
}

TEST(Elementary, SpecialValues) {
  EXPECT_EQ(pricing::Exp(0), 1.0);
  EXPECT_EQ(pricing::Exp(-0.0), 1.0);
  EXPECT_EQ(pricing::Exp(-kInf), 0.0);
  EXPECT_EQ(pricing::Exp(kInf), kInf);
  EXPECT_EQ(pricing::Exp(-800), 0.0);
  EXPECT_EQ(pricing::Exp(800), kInf);
  EXPECT_TRUE(std::isnan(pricing::Exp(kNaN)));
  EXPECT_EQ(pricing::Log(1), 0.0);
  EXPECT_EQ(pricing::Log(0), -kInf);
  EXPECT_EQ(pricing::Log(kInf), kInf);
  EXPECT_TRUE(std::isnan(pricing::Log(-1)));
  EXPECT_TRUE(std::isnan(pricing::Log(-kInf)));
  EXPECT_TRUE(std::isnan(pricing::Log(kNaN)));
}

// The kernels skip exp where every argument of a vector lies below kExpVanishes and take
// +0 instead: the bits exp itself gives there, at every width.
TEST(Elementary, ExpIsPlusZeroBelowTheVanishingPoint) {
  constexpr double kVanishes = pricing::detail::kExpVanishes;
  std::vector<double> arguments = {std::nextafter(kVanishes, -kInf), kVanishes - 0.5, -1e4, -1e300, -kInf};
  std::mt19937_64 g(9);
  std::uniform_real_distribution<double> below(-2e5, kVanishes);
  while (arguments.size() < 10 * pricing::detail::kBlock) arguments.push_back(below(g));
  for (double x : arguments) EXPECT_TRUE(SameValue(pricing::Exp(x), 0.0)) << x;
  pricing_test::ForEachVectorWidth([&] {
    std::vector<double> lanes = arguments;
    pricing::detail::ActiveKernels().expLanes(lanes.data(), static_cast<int>(lanes.size()));
    std::size_t differ = 0;
    for (double v : lanes) differ += !SameValue(v, 0.0);
    EXPECT_EQ(differ, 0u);
  });
}

// The kernels divide many numbers by one (a strike, a divisor, sqrt(2 pi)) through its
// reciprocal where the instruction set has fused multiply-adds: every quotient must be the
// division's bits. Mantissas at the ends of their range and magnitudes on both sides of
// the range where the reciprocal is used, zeros, infinities, NaN and subnormals.
TEST(Elementary, DividingByOneNumberGivesTheBitsOfTheDivisionAtEveryWidth) {
  std::mt19937_64 g(13);
  const auto number = [&](int lowest, int highest) {
    const std::uint64_t r = g();
    std::uint64_t mantissa = r & ((std::uint64_t{1} << 52) - 1);
    if (r % 4 == 1) mantissa &= 0xff;                                               // just above a power of two
    if (r % 4 == 2) mantissa = ((std::uint64_t{1} << 52) - 1) - (mantissa & 0xff);  // just below one
    const auto exponent = static_cast<std::uint64_t>(1023 + lowest + static_cast<int>(g() % (highest - lowest + 1)));
    const std::uint64_t bits = (r >> 63) << 63 | exponent << 52 | mantissa;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  };
  const double specials[] = {0.0, -0.0, kInf, -kInf, kNaN, 4.9e-324, -1e-310, 0x1p-400, 0x1p+400, 1e300};
  std::vector<double> divisors(specials, specials + std::size(specials));
  while (divisors.size() < 300) divisors.push_back(number(-420, 420));
  constexpr int kCount = 4 * pricing::detail::kBlock;
  pricing_test::ForEachVectorWidth([&] {
    std::size_t wrong = 0;
    for (std::size_t d = 0; d < divisors.size(); ++d) {
      // Most rows lie where the reciprocal serves; every fifth also holds values outside.
      std::vector<double> a(kCount), q(kCount);
      for (double& v : a) v = number(-380, 380);
      if (d % 5 == 0)
        for (std::size_t i = 0; i < std::size(specials); ++i) a[i * 7] = specials[i];
      pricing::detail::ActiveKernels().divideLanes(a.data(), divisors[d], q.data(), kCount);
      for (int i = 0; i < kCount; ++i) {
        if (SameValue(q[i], a[i] / divisors[d])) continue;
        if (wrong++ == 0) ADD_FAILURE() << a[i] << " / " << divisors[d] << " gave " << q[i];
      }
    }
    EXPECT_EQ(wrong, 0u);
  });
}

// The scalar functions, SLEEF's portable scalar build and the vector kernels at every
// width give the same bits.
TEST(Elementary, EveryWidthAndTheScalarBuildGiveTheSameBits) {
  for (auto [arguments, scalar, portable, name] :
       {std::tuple{ExpArguments(), &pricing::Exp, &Sleef_cinz_expd1_u10purec, "exp"},
        std::tuple{LogArguments(), &pricing::Log, &Sleef_cinz_logd1_u10purec, "log"}}) {
    SCOPED_TRACE(name);
    arguments.insert(arguments.begin(), {0.0, -0.0, kInf, -kInf, kNaN, -1.0, 4.9e-324, 1e-310, 1.0});
    arguments.resize(arguments.size() / pricing::detail::kBlock * pricing::detail::kBlock);
    std::size_t wrong = 0;
    for (double x : arguments) wrong += !SameValue(scalar(x), portable(x));
    EXPECT_EQ(wrong, 0u) << "scalar against the portable build";
    // Captured by name: clang 14 captures no structured binding.
    pricing_test::ForEachVectorWidth([&arguments = arguments, scalar = scalar, name = name] {
      const pricing::detail::Kernels& kernels = pricing::detail::ActiveKernels();
      std::vector<double> lanes = arguments;
      (name[0] == 'e' ? kernels.expLanes : kernels.logLanes)(lanes.data(), static_cast<int>(lanes.size()));
      std::size_t differ = 0;
      for (std::size_t i = 0; i < lanes.size(); ++i) differ += !SameValue(lanes[i], scalar(arguments[i]));
      EXPECT_EQ(differ, 0u);
    });
  }
}

}  // namespace
