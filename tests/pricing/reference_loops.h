#pragma once
// The plain scalar loops over optionspreis that the fast paths must match bit for bit,
// written as a caller without the batch paths would write them. The tests compare with
// them; the benchmarks time them beside the fast paths.
#include <cmath>
#include <span>

#include "pricing/blackscholes.h"
#include "pricing/implied_volatility.h"
#include "pricing/project_valuation.h"

namespace reference {

inline double ImpliedVolatility(bool iscall, bool shortPosition, double s, double r, double tges, double k,
                                double price) {
  double best_sigma = 0;
  double best_distance = 0;
  for (int i = 1; i <= pricing::kVolatilityGridPoints; ++i) {
    const double sigma = i / 1000.0;
    double model = pricing::optionspreis(iscall, s, r, sigma, tges, k);
    if (shortPosition) model = -model;
    const double distance = std::fabs(price - model);
    if (i == 1 || distance < best_distance) {
      best_sigma = sigma;
      best_distance = distance;
    }
  }
  return best_sigma;
}

inline double ProjectValue(std::span<const pricing::CountedPosition> positions, double rate, double x) {
  double sum = 0;
  for (const pricing::CountedPosition& p : positions) {
    const double v = pricing::optionspreis(p.iscall, x, rate, p.sig, p.tges, p.strike) * p.quantity;
    if (p.islong) {
      sum += v;
    } else {
      sum -= v;
    }
  }
  return sum;
}

}  // namespace reference
