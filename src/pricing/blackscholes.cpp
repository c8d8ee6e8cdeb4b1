#include "pricing/blackscholes.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kP = 0.2316419;
constexpr double kB1 = 0.31938153;
constexpr double kB2 = -0.356563782;
constexpr double kB3 = 1.781477937;
constexpr double kB4 = -1.821255978;
constexpr double kB5 = 1.330274429;

double Polynomial(double x) {
  const double k = 1.0 / (1.0 + kP * x);
  const double poly = k * (kB1 + k * (kB2 + k * (kB3 + k * (kB4 + k * kB5))));
  return 1.0 - NormalDensity(x) * poly;
}

}  // namespace

double NormalDensity(double x) { return std::exp(-x * x / 2.0) / std::sqrt(kTwoPi); }

double CumulativeNormal(double x) {
  if (x > 0) return Polynomial(x);
  return 1.0 - Polynomial(-x);
}

double optionspreis(bool iscall, double s, double r, double sig, double tges, double k) {
  const double lnsk = std::log(s / k);
  const double divisor = sig * std::sqrt(tges);
  const double d1 = (lnsk + tges * (r + sig * sig / 2.0)) / divisor;
  const double d2 = (lnsk + tges * (r - sig * sig / 2.0)) / divisor;
  const double discounted = k * std::exp(-r * tges);
  if (iscall) return s * CumulativeNormal(d1) - discounted * CumulativeNormal(d2);
  return discounted * CumulativeNormal(-d2) - s * CumulativeNormal(-d1);
}
