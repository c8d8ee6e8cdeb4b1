#include "pricing/expiry.h"

#include <cmath>

double TimeToExpiry(double later, double earlier, int fewer_days) {
  // The truncated day numbers are whole, so their difference is the exact day
  // count for any date a user can enter, and a damaged value stays NaN/inf
  // instead of overflowing an integer conversion.
  const double days = std::trunc(later) - std::trunc(earlier) - fewer_days;
  const double t = days / kDaysPerYear;
  return t <= 0 ? kSmallestTime : t;
}
