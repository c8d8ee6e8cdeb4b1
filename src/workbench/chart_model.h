#pragma once
// One repaint of the profit-and-loss chart as data: what the window draws into its
// bitmap and writes into its fields. Four passes over the W columns of the range: pass 0
// values the display rule and pass 1 the final rule at every column's price, measuring
// the vertical scale (of the sums, not of the profit or loss); passes 2 and 3 give each
// column its row and colour from those same sums. Each pass runs only while the chart is
// at least two columns wide and the scale has ymax > ymin; a display curve of one value
// at every column leaves no curve, dot, cross or zero level.
//
// The model keeps its arrays and valuations from run to run, so a run at an unchanged
// size (a mouse move) allocates nothing.
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "workbench/chart_inputs.h"
#include "workbench/chart_range.h"
#include "workbench/chart_scale.h"
#include "workbench/project_value.h"

namespace workbench {

// A drawn curve: per column its pixel row, and whether the profit or loss there is above
// zero (the curve's colour; a value that is no number counts as above).
struct ChartCurve {
  std::span<const int> rows;
  std::span<const std::uint8_t> aboveZero;
};

class ChartModel {
 public:
  void Run(std::span<const OptionPosition> positions, const ChartInputs& inputs);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const PriceRange& Range() const { return range_; }
  // The price of every column; empty in a chart narrower than two columns.
  std::span<const double> Prices() const { return prices_; }

  // The sums of passes 0 and 1 at every column's price (pass 1's only when it ran).
  std::span<const double> DisplaySums() const { return displaySums_; }
  std::span<const double> FinalSums() const { return finalSums_; }

  // Passes 2 and 3 ran: the curves, the dot and the cross exist.
  bool HasCurves() const { return curves_; }
  ChartCurve DisplayCurve() const { return {displayRows_, displayAbove_}; }  // pass 2
  ChartCurve FinalCurve() const { return {finalRows_, finalAbove_}; }        // pass 3

  // The column nearest KursEd and the one nearest the cursor's price (the leftmost of
  // equally near ones); -1 when no pass ran.
  int PriceColumn() const { return priceColumn_; }
  int CursorColumn() const { return cursorColumn_; }
  std::int32_t Cursorx() const { return cursorx_; }
  // The profit or loss of the display curve at the price column, for gewinnEd; none
  // without curves.
  std::optional<double> PriceColumnProfit() const { return gewinn_; }
  // The cursor's read-out: its column's price, then the profit or loss there.
  QString CursorReadout() const;
  // The row of the smallest profit or loss of at least zero on the display curve (the
  // leftmost of equal ones); none when there is a loss at every column or no curve.
  std::optional<int> ZeroRow() const { return zeroRow_; }

  const ChartScale& Scale() const { return scale_; }
  // Cost and fees of the switched-on positions as the passes counted them; both 0 when
  // no pass ran.
  const ProjectCost& Cost() const { return cost_; }

 private:
  void RunPasses(std::span<const OptionPosition> positions, const ChartInputs& inputs);
  void Measure(std::span<const double> sums);
  int Row(double sum) const;

  int width_ = 0, height_ = 0;
  std::int32_t cursorx_ = 0;
  PriceRange range_;
  ProjectCost cost_;
  bool curves_ = false;
  int priceColumn_ = -1, cursorColumn_ = -1;
  std::optional<double> gewinn_;
  double readoutPrice_ = 0, readoutProfit_ = 0;
  std::optional<int> zeroRow_;
  double ymin_ = 0, ymax_ = 0;
  bool measured_ = false;

  ProjectValue display_, final_;
  std::vector<double> prices_, displaySums_, finalSums_;
  std::vector<int> displayRows_, finalRows_;
  std::vector<std::uint8_t> displayAbove_, finalAbove_;
  ChartScale scale_;
};

}  // namespace workbench
