// The batch kernels of one vector width. Included only by kernel_<width>.cpp, each built
// with its own instruction set, after it has defined RZ_KERNEL_WIDTH (a namespace name),
// RZ_KERNEL_TABLE (the name of its table), RZ_KERNEL_LANES (its width), the unaligned
// load and store of a vector (RZ_KERNEL_LOAD, RZ_KERNEL_STORE), SLEEF's deterministic
// exp and log at that width (RZ_KERNEL_EXP, RZ_KERNEL_LOG), and RZ_KERNEL_FMA when its
// instruction set has fused multiply-adds.
//
// The operations and their order are those of optionspreis (blackscholes.cpp); what
// changes is the organisation: blocks of kBlock options as structure of arrays, loops the
// compiler vectorises, selections instead of branches, and what a caller's lanes share
// worked out once by the caller. Never the algebra: no log s - log k, no d2 = d1 - sig
// sqrt(t), no a * (1/b) for a / b (they differ in about 29 % of random pairs); a division
// of many lanes by one number goes through DivideLanes, which gives the quotient's own
// bits. A change here is a change to optionspreis too: tests/pricing holds every path, at
// every width, to its bits. No templates or inline functions from other headers: a copy
// of one built for a wider instruction set could be the one the linker keeps. What is
// defined here lies in an anonymous namespace, so each kernel file has its own copy; the
// small routines of the distribution are forced inline, so that their callers' lane
// counts fold into the loops (the batch and grid paths were up to 7 % slower without).
#include <cmath>
#include <cstddef>

#include "pricing/kernels.h"
#include "pricing/normal_constants.h"

namespace pricing::detail::RZ_KERNEL_WIDTH {
namespace {

// exp and log in place over n doubles, n a multiple of the width.
void ExpLanes(double* v, int n) {
  for (int i = 0; i < n; i += RZ_KERNEL_LANES) RZ_KERNEL_STORE(v + i, RZ_KERNEL_EXP(RZ_KERNEL_LOAD(v + i)));
}

void LogLanes(double* v, int n) {
  for (int i = 0; i < n; i += RZ_KERNEL_LANES) RZ_KERNEL_STORE(v + i, RZ_KERNEL_LOG(RZ_KERNEL_LOAD(v + i)));
}

// exp in place as ExpLanes, but a vector whose every argument lies below kExpVanishes
// takes the +0 that exp gives there without calling it: far from the strike, as at
// expiry, the density vanishes in most lanes.
__attribute__((always_inline)) inline void DensityLanes(double* v, int n) {
  for (int i = 0; i < n; i += RZ_KERNEL_LANES) {
    bool vanishes = true;
    for (int j = 0; j < RZ_KERNEL_LANES; ++j) vanishes &= v[i + j] < kExpVanishes;
    if (vanishes) {
      for (int j = 0; j < RZ_KERNEL_LANES; ++j) v[i + j] = 0.0;
    } else {
      RZ_KERNEL_STORE(v + i, RZ_KERNEL_EXP(RZ_KERNEL_LOAD(v + i)));
    }
  }
}

// One block of options from log(s / k) on; every lane its own option.
struct Lanes {
  alignas(64) double lnsk[kBlock];
  alignas(64) double up[kBlock];    // tges * (r + sig * sig / 2)
  alignas(64) double down[kBlock];  // tges * (r - sig * sig / 2)
  alignas(64) double divisor[kBlock];
  alignas(64) double s[kBlock];
  alignas(64) double discounted[kBlock];
  alignas(64) double call[kBlock];  // 1 call, 0 put
};

#ifdef RZ_KERNEL_FMA
// The magnitudes between which a quotient by the reciprocal below is exact.
constexpr double kQuotientLow = 0x1p-400, kQuotientHigh = 0x1p+400;
#endif

// q[i] = a[i] / b for the first n lanes, all divided by the same b. With fused
// multiply-adds: from y = 1 / b, the quotient a * y corrected twice by its exact
// remainder a - q * b, which gives the correctly rounded quotient, the bits of a / b
// (Markstein), for a and b between 2^-400 and 2^400 in magnitude; a block with a lane
// outside that range divides.
__attribute__((always_inline)) inline void DivideLanes(const double* a, double b, double* q, int n) {
#ifdef RZ_KERNEL_FMA
  if (std::fabs(b) >= kQuotientLow && std::fabs(b) <= kQuotientHigh) {
    const double y = 1.0 / b;
    for (int i = 0; i < n; ++i) {
      const double q0 = a[i] * y;
      const double q1 = std::fma(std::fma(-q0, b, a[i]), y, q0);
      q[i] = std::fma(std::fma(-q1, b, a[i]), y, q1);
    }
    int outside = 0;
    for (int i = 0; i < n; ++i) outside += !(std::fabs(a[i]) >= kQuotientLow && std::fabs(a[i]) <= kQuotientHigh);
    if (outside == 0) return;
  }
#endif
  for (int i = 0; i < n; ++i) q[i] = a[i] / b;
}

// arg[i] := N(arg[i]), the normal distribution, for the first n lanes (n a multiple of
// the width, at most 2 * kBlock). N(x) is P(x) for x > 0, else 1 - P(-x); P needs the
// density there. `far`: many lanes may lie far from the strike (the chart's columns),
// where the checks below save the exp and the polynomial; for options priced one per
// lane they would only cost.
__attribute__((always_inline)) inline void DistributionLanes(double* arg, int n, bool far) {
  alignas(64) double density[2 * kBlock];
  for (int i = 0; i < n; ++i) {
    const double x = arg[i] > 0 ? arg[i] : -arg[i];
    density[i] = -x * x / 2.0;
  }
  if (!far) {
    ExpLanes(density, n);
  } else {
    DensityLanes(density, n);
    // Where the density is 0, P is 1 - 0 * poly = 1 (poly is finite, as 0 <= k <= 1), so
    // the distribution is 1 or 0 without the polynomial. Far from every strike, as at
    // expiry, whole blocks are so.
    int present = 0;
    for (int i = 0; i < n; ++i) present += density[i] != 0.0;
    if (present == 0) {
      for (int i = 0; i < n; ++i) arg[i] = arg[i] > 0 ? 1.0 : 0.0;
      return;
    }
  }
#ifdef RZ_KERNEL_FMA
  alignas(64) double normal[2 * kBlock];  // the densities over sqrt(2 pi), by its reciprocal
  DivideLanes(density, kSqrtTwoPi, normal, n);
#endif
  for (int i = 0; i < n; ++i) {
    const bool positive = arg[i] > 0;
    const double x = positive ? arg[i] : -arg[i];
    const double k = 1.0 / (1.0 + kP * x);
    const double poly = k * (kB1 + k * (kB2 + k * (kB3 + k * (kB4 + k * kB5))));
#ifdef RZ_KERNEL_FMA
    const double p = 1.0 - normal[i] * poly;
#else
    const double p = 1.0 - density[i] / kSqrtTwoPi * poly;
#endif
    const double complement = 1.0 - p;
    arg[i] = positive ? p : complement;
  }
}

// out[i] = the price of lane i.
void PriceLanes(const Lanes& in, double* out) {
  constexpr int n = kBlock;
  // The arguments of the two values of the normal distribution each price needs:
  // d1 and d2 for a call, -d1 and -d2 for a put; later their distribution values.
  alignas(64) double arg[2 * kBlock];
  for (int i = 0; i < n; ++i) {
    const double d1 = (in.lnsk[i] + in.up[i]) / in.divisor[i];
    const double d2 = (in.lnsk[i] + in.down[i]) / in.divisor[i];
    const bool call = in.call[i] != 0.0;
    arg[i] = call ? d1 : -d1;
    arg[n + i] = call ? d2 : -d2;
  }
  DistributionLanes(arg, 2 * n, false);
  for (int i = 0; i < n; ++i) {
    const double first = in.s[i] * arg[i];
    const double second = in.discounted[i] * arg[n + i];
    const double call = first - second, put = second - first;
    out[i] = in.call[i] != 0.0 ? call : put;
  }
}

// Fills the lanes with the options first .. first + kBlock - 1 of the arrays.
void LoadOptions(const OptionArrays& in, std::size_t first, Lanes& lanes) {
  alignas(64) double growth[kBlock];
  const bool* iscall = in.iscall + first;
  const double* s = in.s + first;
  const double* r = in.r + first;
  const double* sig = in.sig + first;
  const double* tges = in.tges + first;
  const double* k = in.k + first;
  for (int i = 0; i < kBlock; ++i) {
    lanes.lnsk[i] = s[i] / k[i];
    lanes.divisor[i] = sig[i] * std::sqrt(tges[i]);
    lanes.up[i] = tges[i] * (r[i] + sig[i] * sig[i] / 2.0);
    lanes.down[i] = tges[i] * (r[i] - sig[i] * sig[i] / 2.0);
    growth[i] = -r[i] * tges[i];
    lanes.s[i] = s[i];
  }
  // Read as bytes (a bool is 0 or 1), which the compiler can widen lane by lane.
  const unsigned char* flags = reinterpret_cast<const unsigned char*>(iscall);
  for (int i = 0; i < kBlock; ++i) lanes.call[i] = flags[i] != 0 ? 1.0 : 0.0;
  LogLanes(lanes.lnsk, kBlock);
  ExpLanes(growth, kBlock);
  for (int i = 0; i < kBlock; ++i) lanes.discounted[i] = k[i] * growth[i];
}

void PriceOptions(std::size_t count, const OptionArrays& in, double* out) {
  Lanes lanes;
  std::size_t first = 0;
  for (; first + kBlock <= count; first += kBlock) {
    LoadOptions(in, first, lanes);
    PriceLanes(lanes, out + first);
  }
  if (first == count) return;
  // The last, partial block: copied into a full one, the missing lanes repeating its
  // first option, so every lane computes a real price.
  alignas(64) bool iscall[kBlock];
  alignas(64) double s[kBlock], r[kBlock], sig[kBlock], tges[kBlock], k[kBlock], price[kBlock];
  const std::size_t rest = count - first;
  for (std::size_t i = 0; i < kBlock; ++i) {
    const std::size_t j = first + (i < rest ? i : 0);
    iscall[i] = in.iscall[j];
    s[i] = in.s[j];
    r[i] = in.r[j];
    sig[i] = in.sig[j];
    tges[i] = in.tges[j];
    k[i] = in.k[j];
  }
  LoadOptions(OptionArrays{iscall, s, r, sig, tges, k}, 0, lanes);
  PriceLanes(lanes, price);
  for (std::size_t i = 0; i < rest; ++i) out[first + i] = price[i];
}

int GridSearch(const GridTerms& terms) {
  Lanes lanes;
  for (int i = 0; i < kBlock; ++i) {
    lanes.lnsk[i] = terms.lnsk;
    lanes.s[i] = terms.s;
    lanes.discounted[i] = terms.discounted;
    lanes.call[i] = terms.iscall ? 1.0 : 0.0;
  }
  alignas(64) double model[kBlock];
  int best = 1;
  double bestDistance = 0;
  for (int first = 1; first <= terms.points; first += kBlock) {
    for (int i = 0; i < kBlock; ++i) {
      const double sigma = (first + i) / 1000.0;
      lanes.up[i] = terms.tges * (terms.r + sigma * sigma / 2.0);
      lanes.down[i] = terms.tges * (terms.r - sigma * sigma / 2.0);
      lanes.divisor[i] = sigma * terms.sqrtTges;
    }
    PriceLanes(lanes, model);
    const int last = terms.points - first + 1 < kBlock ? terms.points - first + 1 : kBlock;
    alignas(64) double distance[kBlock];
    int nearer = 0;  // points of the block nearer than the best so far
    for (int i = 0; i < kBlock; ++i) {
      const double value = terms.shortPosition ? -model[i] : model[i];
      distance[i] = std::fabs(terms.price - value);
      nearer += i < last && distance[i] < bestDistance;
    }
    if (first > 1 && nearer == 0) continue;
    for (int i = 0; i < last; ++i) {
      // A NaN distance never replaces the best point, so the first point stands then.
      if (first + i == 1 || distance[i] < bestDistance) {
        best = first + i;
        bestDistance = distance[i];
      }
    }
  }
  return best;
}

// Adds each lane's price of position p, with the times of one curve, times its signed
// quantity to sum; s holds the prices and lnsk log(price / strike). What the position
// and curve give every lane (the divisor, the discounted strike) is one value here.
void AddCurve(const CurveTerms& curve, std::size_t p, bool iscall, double quantity, const double* s, const double* lnsk,
              int n, double* sum) {
  alignas(64) double numerator[2 * kBlock];
  alignas(64) double arg[2 * kBlock];
  const double up = curve.up[p], down = curve.down[p], discounted = curve.discounted[p];
  for (int i = 0; i < n; ++i) {
    numerator[i] = lnsk[i] + up;
    numerator[n + i] = lnsk[i] + down;
  }
  DivideLanes(numerator, curve.divisor[p], arg, 2 * n);  // d1, then d2
  if (!iscall)
    for (int i = 0; i < 2 * n; ++i) arg[i] = -arg[i];
  DistributionLanes(arg, 2 * n, true);
  // Adding the price times the negated quantity is subtracting the price times the
  // quantity, bit for bit.
  for (int i = 0; i < n; ++i) {
    const double first = s[i] * arg[i];
    const double second = discounted * arg[n + i];
    const double value = iscall ? first - second : second - first;
    sum[i] += value * quantity;
  }
}

void ValueColumns(const PositionTerms& positions, std::size_t columns, const double* prices, double* sums,
                  double* secondSums) {
  alignas(64) double x[kBlock], lnsk[kBlock], sum[kBlock], secondSum[kBlock];
  for (std::size_t first = 0; first < columns; first += kBlock) {
    const std::size_t count = columns - first < kBlock ? columns - first : kBlock;
    // Only the vectors the columns need; a partial one repeats the block's first price.
    const int n = static_cast<int>((count + RZ_KERNEL_LANES - 1) / RZ_KERNEL_LANES * RZ_KERNEL_LANES);
    for (int i = 0; i < n; ++i) x[i] = prices[first + (static_cast<std::size_t>(i) < count ? i : 0)];
    for (int i = 0; i < n; ++i) sum[i] = secondSum[i] = 0;
    for (std::size_t p = 0; p < positions.count; ++p) {
      DivideLanes(x, positions.strike[p], lnsk, n);
      LogLanes(lnsk, n);  // once for both curves
      const bool iscall = positions.call[p] != 0.0;
      const double quantity = positions.signedQuantity[p];
      AddCurve(positions.curve, p, iscall, quantity, x, lnsk, n, sum);
      if (secondSums != nullptr) AddCurve(positions.secondCurve, p, iscall, quantity, x, lnsk, n, secondSum);
    }
    for (std::size_t i = 0; i < count; ++i) sums[first + i] = sum[i];
    if (secondSums != nullptr)
      for (std::size_t i = 0; i < count; ++i) secondSums[first + i] = secondSum[i];
  }
}

}  // namespace

}  // namespace pricing::detail::RZ_KERNEL_WIDTH

namespace pricing::detail {

extern const Kernels RZ_KERNEL_TABLE;
const Kernels RZ_KERNEL_TABLE = {RZ_KERNEL_LANES,
                                 RZ_KERNEL_WIDTH::ExpLanes,
                                 RZ_KERNEL_WIDTH::LogLanes,
                                 RZ_KERNEL_WIDTH::DivideLanes,
                                 RZ_KERNEL_WIDTH::PriceOptions,
                                 RZ_KERNEL_WIDTH::GridSearch,
                                 RZ_KERNEL_WIDTH::ValueColumns};

}  // namespace pricing::detail
