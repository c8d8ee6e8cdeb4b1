#include "pricing/implied_volatility.h"

#include <cmath>

#include "pricing/blackscholes.h"

double ImpliedVolatility(bool iscall, bool short_position, double s, double r, double tges, double k, double price) {
  double best_sigma = 0;
  double best_distance = 0;
  for (int i = 1; i <= kVolatilityGridPoints; ++i) {
    const double sigma = i / 1000.0;
    double model = optionspreis(iscall, s, r, sigma, tges, k);
    if (short_position) model = -model;
    const double distance = std::fabs(price - model);
    // A NaN distance never replaces the best point, so the first point stands then.
    if (i == 1 || distance < best_distance) {
      best_sigma = sigma;
      best_distance = distance;
    }
  }
  return best_sigma;
}
