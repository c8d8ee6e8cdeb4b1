#pragma once
// Implied volatility by a grid search over 0.1 % .. 1000 % in steps of 0.1 %,
// without early exit: the volatility whose model price is nearest to `price`;
// among equal distances the lowest volatility wins.

namespace pricing {

inline constexpr int kVolatilityGridPoints = 10000;

// shortPosition: the model price is negated (prices of sold options are negative).
// Returns the volatility as a fraction (a multiple of 0.001).
double ImpliedVolatility(bool iscall, bool shortPosition, double s, double r, double tges, double k, double price);

}  // namespace pricing
