#include "pricing/expiry.h"

#include <cmath>

namespace pricing {

double TimeToExpiry(double later, double earlier, int fewerDays) {
  // The truncated day numbers are whole, so their difference is the exact day
  // count for any date a user can enter, and a damaged value stays NaN/inf
  // instead of overflowing an integer conversion.
  const double days = std::trunc(later) - std::trunc(earlier) - fewerDays;
  const double t = days / kDaysPerYear;
  return t <= 0 ? kSmallestTime : t;
}

}  // namespace pricing
