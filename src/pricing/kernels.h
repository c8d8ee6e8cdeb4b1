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
  bool short_position;
  double s, r, tges, price;
  double lnsk;        // log(s / k)
  double sqrt_tges;   // sqrt(tges)
  double discounted;  // k * exp(-r * tges)
  int points;
};

// The positions of a valuation, per position what does not depend on the price.
struct PositionTerms {
  std::size_t count;
  const double* strike;
  const double* call;             // 1 call, 0 put
  const double* signed_quantity;  // quantity, negative when short
  const double* up;               // tges * (r + sig * sig / 2)
  const double* down;             // tges * (r - sig * sig / 2)
  const double* divisor;          // sig * sqrt(tges)
  const double* discounted;       // strike * exp(-r * tges)
};

struct Kernels {
  int lanes;
  // exp and log in place over n doubles, n a multiple of kBlock.
  void (*exp_lanes)(double* v, int n);
  void (*log_lanes)(double* v, int n);
  void (*price_options)(std::size_t count, const OptionArrays& in, double* out);
  // The 1-based grid point whose distance to the price is smallest, the first of equals.
  int (*grid_search)(const GridTerms& terms);
  void (*value_columns)(const PositionTerms& positions, std::size_t columns, const double* prices, double* sums);
};

const Kernels& ActiveKernels();

}  // namespace pricing::detail
