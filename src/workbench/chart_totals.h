#pragma once
// The totals under the chart: delta, theta, vega and gamma of the project's profit or
// loss at S = KursEd and the display day, as finite differences of ProfitLoss over the
// totals rule (switched-on positions with purchase day <= display day <= expiry day),
// with the cost and fees of the repaint's passes; and the information line.
#include <QString>

#include <span>

#include "workbench/chart_inputs.h"
#include "workbench/project_value.h"

namespace workbench {

struct Sensitivities {
  double delta = 0;  // per unit of the underlying price
  double theta = 0;  // per day
  double vega = 0;   // per percentage point of volatility
  double gamma = 0;  // change of delta per unit of the underlying price
};

class ChartTotals {
 public:
  // Eight valuations of the project in three calls: the totals rule at S, S + 0.01,
  // S + 1 and S + 1.01 (each price formed in extended precision and stored); one
  // percentage point more volatility at S; one day fewer at S. The base at S is the same
  // bits each time it is valued, so it is valued once. Keeps its valuations from call to call.
  Sensitivities Compute(std::span<const OptionPosition> positions, const ChartInputs& inputs, const ProjectCost& cost);

 private:
  ProjectValue totals_, vega_, theta_;
};

// InfoLabel's line: messages 29 to 33 in the active language, each with a blank and its
// number, the parts joined by "; ": the fees, the price of the options (cost times
// MultiEd), theta, vega, gamma; fixed-point with 2 decimals in the user's locale.
QString InfoLine(const Sensitivities& totals, const ProjectCost& cost, double multi);

}  // namespace workbench
