/*
 * Derives the project's sensitivities from finite differences of profit or loss, and formats the
 * information line. Compute values the totals rule at four prices in one call, then values the
 * vega and theta variants at S alone. Each sum is turned into profit or loss with the repaint's
 * cost and MultiEd before the differences are taken.
 */
#include "workbench/chart_totals.h"

#include <array>

#include "platform/floattext.h"
#include "translation/message_table.h"
#include "workbench/extended.h"

namespace workbench {

Sensitivities ChartTotals::Compute(std::span<const OptionPosition> positions, const ChartInputs& inputs,
                                   const ProjectCost& cost) {
  const double s = inputs.kurs;
  const std::array<double, 4> prices = {s, Stored(Extended{s} + 0.01L), Stored(Extended{s} + 1),
                                        Stored(Extended{s} + 1.01L)};
  std::array<double, 4> sums{};
  totals_.Count(positions, inputs, ValueRule::kTotals);
  totals_.At(prices, sums);
  vega_.Count(positions, inputs, ValueRule::kTotals, 1);
  theta_.Count(positions, inputs, ValueRule::kTotalsOneDayOn);

  const auto pl = [&](double sum) -> Extended { return ProfitLoss(sum, cost, inputs.multi); };
  const Extended base = pl(sums[0]);
  Sensitivities totals;
  // The divisors are the differences of the stored prices, not the constants.
  totals.delta = Stored((pl(sums[1]) - base) / (Extended{prices[1]} - prices[0]));
  // Vega and theta are plain differences from the base, because their steps are one unit each and
  // need no division.
  totals.vega = Stored(pl(vega_.At(s)) - base);
  totals.theta = Stored(pl(theta_.At(s)) - base);
  // Gamma is the slope between S + 1 and S + 1.01 minus the slope at S, which is the change of
  // delta over one unit of price.
  totals.gamma = Stored((pl(sums[3]) - pl(sums[2])) / (Extended{prices[3]} - prices[2]) - totals.delta);
  return totals;
}

QString InfoLine(const Sensitivities& totals, const ProjectCost& cost, double multi) {
  const auto part = [](translation::Message message, double value) {
    return translation::GetMessageText(message) + QLatin1Char(' ') + platform::FormatFixed(value, 2);
  };
  const QString separator = QStringLiteral("; ");
  // Fees are shown as counted, while the options' price is the cost scaled by MultiEd.
  return part(translation::kOrderFees, cost.fees) + separator +
         part(translation::kRoduzuraPrice, Stored(Extended{cost.cost} * multi)) + separator +
         part(translation::kTotalTheta, totals.theta) + separator + part(translation::kTotalVega, totals.vega) +
         separator + part(translation::kTotalGamma, totals.gamma);
}

}  // namespace workbench
