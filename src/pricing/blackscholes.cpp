#include "pricing/blackscholes.h"

#include <cmath>

#include "pricing/elementary.h"
#include "pricing/normal_constants.h"

// The reference formula, one option at a time. The batch kernels (kernel_body.h)
// perform the same operations in the same order; tests hold them to the same bits.

namespace pricing {

using detail::kB1;
using detail::kB2;
using detail::kB3;
using detail::kB4;
using detail::kB5;
using detail::kP;
using detail::kSqrtTwoPi;

namespace {

double Polynomial(double x) {
  const double k = 1.0 / (1.0 + kP * x);
  const double poly = k * (kB1 + k * (kB2 + k * (kB3 + k * (kB4 + k * kB5))));
  return 1.0 - NormalDensity(x) * poly;
}

}  // namespace

double NormalDensity(double x) { return Exp(-x * x / 2.0) / kSqrtTwoPi; }

double CumulativeNormal(double x) {
  if (x > 0) return Polynomial(x);
  return 1.0 - Polynomial(-x);
}

double optionspreis(bool iscall, double s, double r, double sig, double tges, double k) {
  const double lnsk = Log(s / k);
  const double divisor = sig * std::sqrt(tges);
  const double d1 = (lnsk + tges * (r + sig * sig / 2.0)) / divisor;
  const double d2 = (lnsk + tges * (r - sig * sig / 2.0)) / divisor;
  const double discounted = k * Exp(-r * tges);
  if (iscall) return s * CumulativeNormal(d1) - discounted * CumulativeNormal(d2);
  return discounted * CumulativeNormal(-d2) - s * CumulativeNormal(-d1);
}

}  // namespace pricing
