/*
 * Computes the chart's price range from the switched-on positions and maps pixel columns linearly
 * to prices.
 */
#include "workbench/chart_range.h"

#include <cmath>

namespace workbench {

PriceRange ChartRange(std::span<const OptionPosition> positions, double anzeige) {
  double lo = 0, hi = 100;
  bool first = true;
  for (const OptionPosition& p : positions) {
    if (p.deactivated != 0) continue;
    for (const double value : {p.underlying, p.strike}) {
      if (first) {
        // The first value seeds both ends, replacing the 0 and 100 defaults.
        lo = hi = value;
        first = false;
      }
      if (value < lo) lo = value;
      if (value > hi) hi = value;
    }
  }
  const double centre = Stored(std::fabs(Extended{lo} + hi) / 2);
  // With lo 80, hi 120 and AnzeigeEd 10, the centre is 100, the widening is (0.1 + 0.1) * 100 =
  // 20, and the range runs from 60 to 140.
  const double widening = Stored((Extended{anzeige} / 100 + 0.1L) * centre);
  PriceRange range{Stored(Extended{lo} - widening), Stored(Extended{hi} + widening)};
  if (range.xmin < 0.0001L) range.xmin = Stored(0.0001L);
  return range;
}

Extended ColumnPrice(const PriceRange& range, int width, std::int64_t column) {
  // This guards the division by width - 1.
  if (width < 2) return range.xmin;
  return range.xmin + (Extended{range.xmax} - range.xmin) * column / (width - 1);
}

std::optional<Extended> ClickPrice(const PriceRange& range, int width, std::int32_t x) {
  if (width < 2) return std::nullopt;
  return ColumnPrice(range, width, x);
}

}  // namespace workbench
