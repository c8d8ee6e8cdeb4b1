#pragma once
// Black-Scholes value of a European option without dividends, with the normal
// distribution function by the five-term polynomial of Abramowitz and Stegun 26.2.17.
// Pure functions: no state, no allocation. Invalid inputs flow through as inf/NaN.

namespace pricing {

// Standard normal density.
double NormalDensity(double x);

// Standard normal distribution function (polynomial approximation; at 0 it gives
// 1 - P(0) = 0.49999999948).
double CumulativeNormal(double x);

// iscall: call or put; s: underlying price; r: rate as a fraction; sig: volatility
// as a fraction; tges: years to expiry; k: strike.
double optionspreis(bool iscall, double s, double r, double sig, double tges, double k);

}  // namespace pricing
