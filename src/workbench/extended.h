#pragma once
// The chart's arithmetic: every expression is evaluated in extended precision (the
// x87's 64-bit mantissa) and each working value is stored as a double. A stored value
// is then rounded once from a nearly exact one; for example the row of the highest sum,
// (ymax - ymin) * (H - 45) / (ymax - ymin), is exactly H - 45 rows above the lowest.
#include <limits>

namespace workbench {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "the chart needs the 80-bit extended type");

constexpr double Stored(Extended value) { return static_cast<double>(value); }

}  // namespace workbench
