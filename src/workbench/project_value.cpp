#include "workbench/project_value.h"

#include <algorithm>
#include <cmath>

#include "platform/parallel_blocks.h"
#include "pricing/expiry.h"
#include "workbench/extended.h"

namespace workbench {
namespace {

// Fewer option prices per curve than this take less than about half a millisecond on one
// core, where waking the other cores would gain little, and lose on a busy machine.
constexpr std::size_t kPricesWorthSpreading = 48000;

double Day(platform::TDateTime date) { return std::trunc(date); }

bool Counts(const OptionPosition& p, const ChartInputs& inputs, ValueRule rule) {
  if (p.deactivated != 0 || Day(p.purchasedate) > Day(inputs.displayDate)) return false;
  const bool totals = rule == ValueRule::kTotals || rule == ValueRule::kTotalsOneDayOn;
  return !totals || Day(inputs.displayDate) <= Day(p.expirydate);
}

double Time(const OptionPosition& p, const ChartInputs& inputs, ValueRule rule) {
  switch (rule) {
    case ValueRule::kDisplay:
    case ValueRule::kTotals:
      return pricing::TimeToExpiry(p.expirydate, inputs.displayDate);
    case ValueRule::kTotalsOneDayOn:
      return pricing::TimeToExpiry(p.expirydate, inputs.displayDate, 1);
    case ValueRule::kFinal:
      break;
  }
  return inputs.endDateTicked ? pricing::TimeToExpiry(p.expirydate, inputs.endDate) : pricing::kSmallestTime;
}

}  // namespace

void ProjectValue::Count(std::span<const OptionPosition> positions, const ChartInputs& inputs, ValueRule rule,
                         double extra) {
  valuation_.Reset(Stored(Extended{inputs.zins} / 100));
  for (const OptionPosition& p : positions) {
    if (!Counts(p, inputs, rule)) continue;
    // "+ extra" also when it is 0: it turns a volatility sum of -0 into +0.
    const double sig = Stored((Extended{p.volatility} + inputs.volAdd + extra) / 100);
    valuation_.Add({.iscall = p.iscall != 0,
                    .islong = p.islong != 0,
                    .quantity = static_cast<double>(p.quantity),
                    .strike = p.strike,
                    .sig = sig,
                    .tges = Time(p, inputs, rule)});
  }
}

void ProjectValue::At(std::span<const double> prices, std::span<double> sums, const ProjectValue& other,
                      std::span<double> otherSums) const {
  const std::size_t columns = std::min({prices.size(), sums.size(), otherSums.size()});
  if (std::max(Counted(), other.Counted()) * columns < kPricesWorthSpreading) {
    // Little to value (an empty project's chart among others): no thread is woken, or started.
    valuation_.ValueAt(prices, sums, other.valuation_, otherSums);
    return;
  }
  auto block = [&](std::size_t b) {
    const std::size_t first = b * pricing::kColumnBlock;
    const std::size_t count = std::min(pricing::kColumnBlock, columns - first);
    valuation_.ValueAt(prices.subspan(first, count), sums.subspan(first, count), other.valuation_,
                       otherSums.subspan(first, count));
  };
  platform::RunBlocks((columns + pricing::kColumnBlock - 1) / pricing::kColumnBlock, block);
}

ProjectCost CostAndFees(std::span<const OptionPosition> positions, double orderGeb) {
  ProjectCost total;
  for (const OptionPosition& p : positions) {
    if (p.deactivated != 0) continue;
    total.cost = Stored(total.cost + static_cast<Extended>(p.quantity) * p.price);
    // Twice the quantity in extended precision: no 32-bit product that could wrap.
    total.fees = Stored(total.fees + 2 * static_cast<Extended>(p.quantity) * orderGeb);
  }
  return total;
}

double ProfitLoss(double sum, const ProjectCost& cost, double multi) {
  return Stored((Extended{sum} - cost.cost) * multi - cost.fees);
}

}  // namespace workbench
