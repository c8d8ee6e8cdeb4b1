#include "pricing/implied_volatility.h"

#include <cmath>

#include "pricing/elementary.h"
#include "pricing/kernels.h"

double ImpliedVolatility(bool iscall, bool short_position, double s, double r, double tges, double k, double price) {
  // What optionspreis computes from s, r, tges and k alone, once for the whole grid,
  // by the same operations.
  const pricing::detail::GridTerms terms{
      .iscall = iscall,
      .short_position = short_position,
      .s = s,
      .r = r,
      .tges = tges,
      .price = price,
      .lnsk = pricing::Log(s / k),
      .sqrt_tges = std::sqrt(tges),
      .discounted = k * pricing::Exp(-r * tges),
      .points = kVolatilityGridPoints,
  };
  return pricing::detail::ActiveKernels().grid_search(terms) / 1000.0;
}
