#pragma once
// The constants of the normal distribution's approximation (Abramowitz and Stegun
// 26.2.17), shared by the scalar formula and the vector kernels so both use the same bits.

namespace pricing::detail {

// sqrt(2 pi) rounded to the nearest double: the bits std::sqrt(6.283185307179586) gives.
inline constexpr double kSqrtTwoPi = 2.5066282746310002;
inline constexpr double kP = 0.2316419;
inline constexpr double kB1 = 0.31938153;
inline constexpr double kB2 = -0.356563782;
inline constexpr double kB3 = 1.781477937;
inline constexpr double kB4 = -1.821255978;
inline constexpr double kB5 = 1.330274429;

}  // namespace pricing::detail
