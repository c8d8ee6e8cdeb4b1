#include "pricing/project_valuation.h"

#include <cmath>

#include "pricing/elementary.h"
#include "pricing/kernels.h"

namespace pricing {

void ProjectValuation::Reset(double rate) {
  rate_ = rate;
  for (auto* v : {&strike_, &call_, &signed_quantity_, &up_, &down_, &divisor_, &discounted_}) v->clear();
}

void ProjectValuation::Add(const CountedPosition& p) {
  // The parts of optionspreis that do not depend on the underlying price, by the same
  // operations; a negated quantity makes the column's addition a subtraction.
  const double sig = p.sig, tges = p.tges, r = rate_;
  strike_.push_back(p.strike);
  call_.push_back(p.iscall ? 1.0 : 0.0);
  signed_quantity_.push_back(p.islong ? p.quantity : -p.quantity);
  up_.push_back(tges * (r + sig * sig / 2.0));
  down_.push_back(tges * (r - sig * sig / 2.0));
  divisor_.push_back(sig * std::sqrt(tges));
  discounted_.push_back(p.strike * Exp(-r * tges));
}

void ProjectValuation::ValueAt(std::span<const double> prices, std::span<double> sums) const {
  const detail::PositionTerms terms{
      .count = strike_.size(),
      .strike = strike_.data(),
      .call = call_.data(),
      .signed_quantity = signed_quantity_.data(),
      .up = up_.data(),
      .down = down_.data(),
      .divisor = divisor_.data(),
      .discounted = discounted_.data(),
  };
  const std::size_t columns = prices.size() < sums.size() ? prices.size() : sums.size();
  detail::ActiveKernels().value_columns(terms, columns, prices.data(), sums.data());
}

double ProjectValuation::ValueAt(double price) const {
  double sum = 0;
  ValueAt(std::span<const double>(&price, 1), std::span<double>(&sum, 1));
  return sum;
}

}  // namespace pricing
