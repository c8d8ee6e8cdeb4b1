#pragma once
// The chart's price range and the price each pixel column stands for.
#include <cstdint>
#include <optional>
#include <span>

#include "workbench/extended.h"
#include "workbench/option_position.h"

namespace workbench {

struct PriceRange {
  double xmin = 0;
  double xmax = 0;
};

// lo and hi over the switched-on positions' underlying price, then strike, in container
// order (0 and 100 without any); each end widened by (AnzeigeEd / 100 + 0.1) times the
// centre |lo + hi| / 2; xmin never below 0.0001. A widening below -10 percent narrows
// the range, and far enough below crosses its ends (xmin > xmax).
PriceRange ChartRange(std::span<const OptionPosition> positions, double anzeige);

// Column k of a chart `width` columns wide stands for xmin + (xmax - xmin) * k / (width - 1),
// here unrounded; a column outside the chart extends the mapping. A chart narrower than
// two columns shows the one price xmin.
Extended ColumnPrice(const PriceRange& range, int width, std::int64_t column);

// The price a click at column x writes into KursEd; none in a chart narrower than two
// columns, which has no range of prices to pick from.
std::optional<Extended> ClickPrice(const PriceRange& range, int width, std::int32_t x);

}  // namespace workbench
