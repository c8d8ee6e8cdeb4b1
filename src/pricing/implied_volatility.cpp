#include "pricing/implied_volatility.h"

#include <cmath>

#include "pricing/elementary.h"
#include "pricing/kernels.h"

namespace pricing {

double ImpliedVolatility(bool iscall, bool shortPosition, double s, double r, double tges, double k, double price) {
  // What optionspreis computes from s, r, tges and k alone, once for the whole grid,
  // by the same operations.
  const detail::GridTerms terms{
      .iscall = iscall,
      .shortPosition = shortPosition,
      .s = s,
      .r = r,
      .tges = tges,
      .price = price,
      .lnsk = Log(s / k),
      .sqrtTges = std::sqrt(tges),
      .discounted = k * Exp(-r * tges),
      .points = kVolatilityGridPoints,
  };
  return detail::ActiveKernels().gridSearch(terms) / 1000.0;
}

}  // namespace pricing
