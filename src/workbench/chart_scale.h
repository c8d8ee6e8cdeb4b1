#pragma once
// The price scale along the chart's top edge. For every integer price i from Trunc(xmin)
// to Trunc(xmax), at column X = Trunc((i - xmin) * (W - 1) / (xmax - xmin)), the first row
// that i matches decides, with step = (xmax - xmin) / 25:
//
//   multiple of   tick drawn      tick rows   label drawn
//   1000          always          0 to 13     step < 1000
//   500           always          0 to 12     step < 500
//   100           always          0 to 11     step < 100
//   50            always          0 to 10     step < 50
//   10            always          0 to 9      step < 10
//   5             step < 10       0 to 7      step < 5
//   other         step < 5        0 to 3      step < 1
//
// A range of any width costs at most a few passes over the columns: the labels are few by
// their rule, and where the multiples of a row lie at most half a column apart they reach
// every column between the first and the last, which is then marked without visiting each.
// Prices are whole numbers in extended precision, exact up to 2^64, far beyond any price
// the fields hold. When xmax equals xmin every column shows one price, and its one tick
// stands in the middle of the chart.
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

#include "workbench/chart_range.h"

namespace workbench {

struct ScaleLabel {
  Extended value;  // the whole price it names
  int x;           // its tick's column; the text is centred on it
};

inline constexpr int kScaleLabelTop = 15;

class ChartScale {
 public:
  ChartScale();
  void Build(const PriceRange& range, int width);

  // Per column, the length of its tick (it covers rows 0 to length - 1), 0 for none;
  // where several prices share a column, the longest tick.
  std::span<const std::uint8_t> Ticks() const { return ticks_; }
  // In increasing price; a label's column may lie left or right of the chart, its text
  // partly inside.
  std::span<const ScaleLabel> Labels() const { return labels_; }

 private:
  std::vector<std::uint8_t> ticks_;
  std::vector<ScaleLabel> labels_;
};

// The decimal text of the price.
QString ScaleLabelText(const ScaleLabel& label);

}  // namespace workbench
