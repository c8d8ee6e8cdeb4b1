#pragma once
// The one rule that turns two date numbers into a time to expiry in years:
// whole days of the later date minus whole days of the earlier one (times of
// day cut off first), over 365; zero or less becomes kSmallestTime.

namespace pricing {

inline constexpr double kSmallestTime = 1e-8;
inline constexpr double kDaysPerYear = 365.0;

// fewerDays is taken off the day count before the rule is applied (the chart's theta
// counts one day fewer).
double TimeToExpiry(double later, double earlier, int fewerDays = 0);

}  // namespace pricing
