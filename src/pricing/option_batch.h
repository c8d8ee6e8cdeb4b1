#pragma once
// Many options priced in one call, from arrays into arrays, with the same bits as
// `optionspreis` gives each of them: the same operations in the same order, vectorised.
#include <cstddef>

namespace pricing {

// The inputs of `count` options as parallel arrays (element i of each is option i),
// in the units of `optionspreis`: iscall, underlying s, rate r and volatility sig as
// fractions, tges in years, strike k.
struct OptionArrays {
  const bool* iscall;
  const double* s;
  const double* r;
  const double* sig;
  const double* tges;
  const double* k;
};

// out[i] = optionspreis(iscall[i], s[i], r[i], sig[i], tges[i], k[i]) for i < count.
// Allocates nothing; out may not overlap the inputs.
void PriceOptions(std::size_t count, const OptionArrays& in, double* out);

}  // namespace pricing
