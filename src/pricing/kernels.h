#pragma once
// The batch kernels, built once per vector width (kernel_sse2.cpp, kernel_avx.cpp,
// kernel_avx512.cpp from kernel_body.h) and chosen at run time (dispatch.cpp).
#include <cstddef>

#include "pricing/option_batch.h"

namespace pricing::detail {

// Lanes a kernel prices together: a multiple of every vector width.
inline constexpr int kBlock = 64;

// One implied-volatility search with what does not depend on the volatility worked out.
struct GridTerms {
  bool iscall;
  bool shortPosition;
  double s, r, tges, price;
  double lnsk;        // log(s / k)
  double sqrtTges;    // sqrt(tges)
  double discounted;  // k * exp(-r * tges)
  int points;
};

// What one curve's time to expiry and volatility give each position.
struct CurveTerms {
  const double* up;          // tges * (r + sig * sig / 2)
  const double* down;        // tges * (r - sig * sig / 2)
  const double* divisor;     // sig * sqrt(tges)
  const double* discounted;  // strike * exp(-r * tges)
};

// The positions of a valuation, per position what does not depend on the price; a
// second curve of the same positions (the same strikes, calls and quantities) may come
// along, which shares log(price / strike) with the first.
struct PositionTerms {
  std::size_t count;
  const double* strike;
  const double* call;            // 1 call, 0 put
  const double* signedQuantity;  // quantity, negative when short
  CurveTerms curve;
  CurveTerms secondCurve;  // read only when the caller asks for its sums
};

// Below this argument SLEEF's exp gives +0 by a rule of its own, at every width.
inline constexpr double kExpVanishes = -1000.0;

struct Kernels {
  int lanes;
  // exp and log in place over n doubles, n a multiple of kBlock.
  void (*expLanes)(double* v, int n);
  void (*logLanes)(double* v, int n);
  // q[i] = a[i] / b, the bits of the division, for n doubles, n a multiple of the width.
  void (*divideLanes)(const double* a, double b, double* q, int n);
  void (*priceOptions)(std::size_t count, const OptionArrays& in, double* out);
  // The 1-based grid point whose distance to the price is smallest, the first of equals.
  int (*gridSearch)(const GridTerms& terms);
  // sums[c] (and secondSums[c], unless it is null) = the curve's value at prices[c].
  void (*valueColumns)(const PositionTerms& positions, std::size_t columns, const double* prices, double* sums,
                       double* secondSums);
};

const Kernels& ActiveKernels();

}  // namespace pricing::detail
