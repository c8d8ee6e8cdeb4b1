#pragma once
// The value of a project at an underlying price by one of the chart's rules, its cost
// and fees, and its profit or loss. Only switched-on positions ever count.
#include <cstddef>
#include <span>

#include "pricing/project_valuation.h"
#include "workbench/chart_inputs.h"
#include "workbench/option_position.h"

namespace workbench {

// Which positions a valuation counts and the time to expiry each gets. Day numbers are
// compared; times follow the whole-day rule (TimeToExpiry), 0 or less becoming 1e-8.
enum class ValueRule {
  kDisplay,         // purchase day <= display day; from the display day to expiry
  kFinal,           // the same positions; from the end day when it is ticked, else 1e-8 (at expiry)
  kTotals,          // purchase day <= display day <= expiry day; from the display day to expiry
  kTotalsOneDayOn,  // as kTotals, counting one day fewer
};

// ProjectValue(x, rule, extra): the signed sum over the counted positions, in container
// order, of optionspreis(iscall, x, ZinsEd / 100, (volatility + VolAddEd + extra) / 100,
// t, strike) * quantity, added when long and taken off when short.
class ProjectValue {
 public:
  // Takes the positions the rule counts; keeps its storage from call to call.
  void Count(std::span<const OptionPosition> positions, const ChartInputs& inputs, ValueRule rule, double extra = 0);
  std::size_t Counted() const { return valuation_.Count(); }

  // The value at every price at once (both spans of one length), or at one price.
  void At(std::span<const double> prices, std::span<double> sums) const { valuation_.ValueAt(prices, sums); }
  double At(double x) const { return valuation_.ValueAt(x); }
  // This value's sums and `other`'s at every price, the bits each At gives, the prices
  // spread over the cores (platform::RunBlocks) when there are enough of them; the
  // chart's two curves, which count the same positions, share log(price / strike).
  void At(std::span<const double> prices, std::span<double> sums, const ProjectValue& other,
          std::span<double> otherSums) const;

 private:
  pricing::ProjectValuation valuation_;
};

// Over all switched-on positions whatever their dates: cost = sum of quantity * price
// (a short position's negative price lowers it), fees = sum of 2 * quantity * OrderGebEd.
struct ProjectCost {
  double cost = 0;
  double fees = 0;
};
ProjectCost CostAndFees(std::span<const OptionPosition> positions, double orderGeb);

// (sum - cost) * MultiEd - fees: the fees are not multiplied.
double ProfitLoss(double sum, const ProjectCost& cost, double multi);

}  // namespace workbench
