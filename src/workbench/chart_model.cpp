#include "workbench/chart_model.h"

#include <algorithm>
#include <cmath>

#include "platform/floattext.h"

namespace workbench {
namespace {

// The rows above the lowest curve row (H - 16) and below the highest (29).
constexpr int kBottomMargin = 16;
constexpr int kMargins = 45;

// The leftmost column whose price is nearest to `target`.
int Nearest(std::span<const double> prices, double target) {
  int best = 0;
  Extended bestDistance = std::fabs(Extended{target} - prices[0]);
  for (std::size_t k = 1; k < prices.size(); ++k) {
    const Extended distance = std::fabs(Extended{target} - prices[k]);
    if (distance < bestDistance) {
      best = static_cast<int>(k);
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void ChartModel::Run(std::span<const OptionPosition> positions, const ChartInputs& inputs) {
  width_ = std::max(0, inputs.width);
  height_ = std::max(0, inputs.height);
  cursorx_ = inputs.cursorx;
  range_ = ChartRange(positions, inputs.anzeige);
  cost_ = {};
  curves_ = false;
  priceColumn_ = cursorColumn_ = -1;
  gewinn_.reset();
  zeroRow_.reset();
  for (auto* v : {&prices_, &displaySums_, &finalSums_}) v->clear();
  for (auto* v : {&displayRows_, &finalRows_}) v->clear();
  for (auto* v : {&displayAbove_, &finalAbove_}) v->clear();
  if (width_ > 1) RunPasses(positions, inputs);
  scale_.Build(range_, width_);
}

void ChartModel::RunPasses(std::span<const OptionPosition> positions, const ChartInputs& inputs) {
  const auto columns = static_cast<std::size_t>(width_);
  for (auto* v : {&prices_, &displaySums_, &finalSums_}) v->resize(columns);
  for (std::size_t k = 0; k < columns; ++k) {
    prices_[k] = Stored(ColumnPrice(range_, width_, static_cast<std::int64_t>(k)));
  }

  // Pass 0: the two columns, cost and fees, the display sums and the scale they need.
  priceColumn_ = Nearest(prices_, inputs.kurs);
  cursorColumn_ = Nearest(prices_, Stored(ColumnPrice(range_, width_, inputs.cursorx)));
  cost_ = CostAndFees(positions, inputs.orderGeb);
  ymin_ = -10;
  ymax_ = 10;
  measured_ = false;
  // Both curves' sums at once: pass 1 needs the final ones unless pass 0 ends the passes.
  display_.Count(positions, inputs, ValueRule::kDisplay);
  final_.Count(positions, inputs, ValueRule::kFinal);
  display_.At(prices_, displaySums_, final_, finalSums_);
  Measure(displaySums_);
  if (!(ymax_ > ymin_)) {
    finalSums_.clear();
    return;
  }

  // Pass 1: the final sums widen the scale.
  Measure(finalSums_);
  if (!(ymax_ > ymin_)) return;

  // Passes 2 and 3: rows and colours from the sums the measuring passes computed.
  curves_ = true;
  for (auto* v : {&displayRows_, &finalRows_}) v->resize(columns);
  for (auto* v : {&displayAbove_, &finalAbove_}) v->resize(columns);
  double bestZero = 0;
  for (std::size_t k = 0; k < columns; ++k) {
    const double profit = ProfitLoss(displaySums_[k], cost_, inputs.multi);
    const int row = Row(displaySums_[k]);
    displayRows_[k] = row;
    displayAbove_[k] = !(profit <= 0);
    if (profit >= 0 && (!zeroRow_ || std::fabs(profit) < bestZero)) {
      zeroRow_ = row;
      bestZero = std::fabs(profit);
    }
    if (static_cast<int>(k) == priceColumn_) gewinn_ = profit;
    if (static_cast<int>(k) == cursorColumn_) {
      readoutPrice_ = prices_[k];
      readoutProfit_ = profit;
    }
  }
  for (std::size_t k = 0; k < columns; ++k) {
    finalRows_[k] = Row(finalSums_[k]);
    finalAbove_[k] = !(ProfitLoss(finalSums_[k], cost_, inputs.multi) <= 0);
  }
}

void ChartModel::Measure(std::span<const double> sums) {
  for (const double sum : sums) {
    if (!measured_ || sum < ymin_) ymin_ = sum;
    if (!measured_ || sum > ymax_) ymax_ = sum;
    measured_ = true;
  }
}

int ChartModel::Row(double sum) const {
  // Every measured sum lies between ymin and ymax; a sum that is no number, which the
  // scale passed over, lies on the lowest row.
  const Extended scaled = (Extended{sum} - ymin_) * (height_ - kMargins) / (Extended{ymax_} - ymin_);
  const Extended rows = std::isfinite(scaled) ? std::trunc(scaled) : 0;
  constexpr Extended kFarthest = 1 << 30;  // never reached: |rows| <= |H - 45|
  return height_ - kBottomMargin - static_cast<int>(std::clamp(rows, -kFarthest, kFarthest));
}

QString ChartModel::CursorReadout() const {
  return platform::FormatFixed(readoutPrice_, 2) + QStringLiteral("; ") + platform::FormatFixed(readoutProfit_, 2);
}

}  // namespace workbench
