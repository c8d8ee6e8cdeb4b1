#include "workbench/chart_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace workbench {
namespace {

constexpr double kAlways = std::numeric_limits<double>::infinity();

struct ScaleRow {
  int multiple;
  std::uint8_t length;
  double tickBelow;   // the tick is drawn when step < tickBelow
  double labelBelow;  // the label is drawn when step < labelBelow
};

// Coarsest first: each multiple is a multiple of the next, and the first row that a price
// matches is the one of the coarsest multiple it is.
// clang-format off
constexpr ScaleRow kRows[] = {
    // multiple, tick length, tick when step <, label when step <
    {1000, 14, kAlways, 1000},
    {500,  13, kAlways, 500},
    {100,  12, kAlways, 100},
    {50,   11, kAlways, 50},
    {10,   10, kAlways, 10},
    {5,     8, 10,      5},
    {1,     4, 5,       1},
};
// clang-format on

// Columns this far outside are not drawn on; no label text is wider.
constexpr Extended kFarOutside = 1 << 16;
// The most labels the rule can give: fewer than 27 per row.
constexpr std::size_t kMostLabels = 256;
constexpr Extended kLabelsPerRow = 32;

// The multiples of `multiple` from `lo` to `hi`.
struct Multiples {
  Extended first, last, count;
};

Multiples MultiplesBetween(Extended lo, Extended hi, int multiple) {
  const Extended first = std::ceil(lo / multiple) * multiple;
  const Extended last = std::floor(hi / multiple) * multiple;
  return {first, last, first <= last ? std::floor((last - first) / multiple) + 1 : 0};
}

}  // namespace

ChartScale::ChartScale() { labels_.reserve(kMostLabels); }

void ChartScale::Build(const PriceRange& range, int width) {
  ticks_.assign(static_cast<std::size_t>(std::max(0, width)), 0);
  labels_.clear();
  if (width < 1 || !std::isfinite(range.xmin) || !std::isfinite(range.xmax)) return;
  const Extended lo = std::trunc(Extended{range.xmin});
  const Extended hi = std::trunc(Extended{range.xmax});
  if (hi < lo) return;

  const Extended span = Extended{range.xmax} - range.xmin;
  const double step = Stored(span / 25);
  // The column of a price, clamped to far outside the chart on either side.
  const auto column = [&](Extended price) -> int {
    const Extended x = span == 0 ? (width - 1) / 2 : std::trunc((price - range.xmin) * (width - 1) / span);
    return static_cast<int>(std::clamp(x, -kFarOutside, width + kFarOutside));
  };
  const auto mark = [&](int x, std::uint8_t length) {
    if (x < 0 || x >= width) return;
    std::uint8_t& tick = ticks_[static_cast<std::size_t>(x)];
    tick = std::max(tick, length);
  };

  if (hi == lo) {
    // One whole price, the first row it matches deciding.
    for (const ScaleRow& row : kRows) {
      if (std::fmod(lo, Extended(row.multiple)) != 0) continue;
      if (!(step < row.tickBelow)) break;
      mark(column(lo), row.length);
      if (step < row.labelBelow) labels_.push_back({lo, column(lo)});
      break;
    }
    return;
  }

  // A price's tick is the longest of the rows whose multiple it is: the rows' lengths
  // and their conditions only grow toward the coarser rows.
  for (const ScaleRow& row : kRows) {
    if (!(step < row.tickBelow)) continue;
    const Multiples m = MultiplesBetween(lo, hi, row.multiple);
    if (m.count == 0) continue;
    if (span > 0 && span >= Extended{2} * row.multiple * (width - 1)) {
      // Neighbouring multiples lie at most half a column apart: every column from the
      // first one's to the last one's holds one.
      const int to = std::min(width - 1, column(m.last));
      for (int x = std::max(0, column(m.first)); x <= to; ++x) mark(x, row.length);
    } else {
      // Fewer than two multiples a column: as many steps as columns at most.
      const auto count = static_cast<std::int64_t>(std::min(m.count, Extended{2} * width + 2));
      for (std::int64_t j = 0; j < count; ++j) mark(column(m.first + j * row.multiple), row.length);
    }
  }

  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    const ScaleRow& row = kRows[r];
    if (!(step < row.labelBelow)) continue;
    // Multiples of a coarser row are that row's labels.
    const int coarser = r > 0 ? kRows[r - 1].multiple : 0;
    const Multiples m = MultiplesBetween(lo, hi, row.multiple);
    const auto count = static_cast<std::int64_t>(std::min(m.count, kLabelsPerRow));
    for (std::int64_t j = 0; j < count; ++j) {
      const Extended price = m.first + j * row.multiple;
      if (coarser != 0 && std::fmod(price, Extended(coarser)) == 0) continue;
      labels_.push_back({price, column(price)});
    }
  }
  std::sort(labels_.begin(), labels_.end(), [](const ScaleLabel& a, const ScaleLabel& b) { return a.value < b.value; });
}

QString ScaleLabelText(const ScaleLabel& label) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0Lf", label.value);
  return QString::fromLatin1(text);
}

}  // namespace workbench
