/*
 * Holds each position's terms that do not depend on the underlying price in parallel vectors, and
 * hands them to the active kernel's column valuation. Reset and Add build the vectors. The ValueAt
 * overloads pass them to the kernels as raw pointers through Terms, so no Reset or Add may run
 * during a valuation. The paired overload checks SamePositions first and falls back to two
 * separate passes when the positions differ.
 */
#include "pricing/project_valuation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pricing/elementary.h"
#include "pricing/kernels.h"

namespace pricing {

void ProjectValuation::Reset(double rate) {
  rate_ = rate;
  for (auto* v : {&strike_, &call_, &signedQuantity_, &up_, &down_, &divisor_, &discounted_}) v->clear();
}

void ProjectValuation::Add(const CountedPosition& p) {
  // The parts of optionspreis that do not depend on the underlying price, by the same
  // operations; a negated quantity makes the column's addition a subtraction.
  const double sig = p.sig, tges = p.tges, r = rate_;
  strike_.push_back(p.strike);
  call_.push_back(p.iscall ? 1.0 : 0.0);
  signedQuantity_.push_back(p.islong ? p.quantity : -p.quantity);
  up_.push_back(tges * (r + sig * sig / 2.0));
  down_.push_back(tges * (r - sig * sig / 2.0));
  divisor_.push_back(sig * std::sqrt(tges));
  discounted_.push_back(p.strike * Exp(-r * tges));
}

namespace {

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  // Compares raw bytes, not values, so 0.0 and -0.0 count as different and identical NaNs count as
  // equal. The empty check keeps a possibly null data pointer away from memcmp.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace

// Callers that split columns over threads cut at kColumnBlock, so it must equal the kernels' block
// or a block would be split.
static_assert(kColumnBlock == detail::kBlock);

void ProjectValuation::ValueAt(std::span<const double> prices, std::span<double> sums) const {
  // Takes the shorter span's length, so spans of unequal length value only their common prefix.
  const std::size_t columns = std::min(prices.size(), sums.size());
  detail::ActiveKernels().valueColumns(Terms(nullptr), columns, prices.data(), sums.data(), nullptr);
}

void ProjectValuation::ValueAt(std::span<const double> prices, std::span<double> sums, const ProjectValuation& other,
                               std::span<double> otherSums) const {
  // The shared log(price / strike) holds only for identical strikes, so differing positions are
  // valued by two independent calls.
  if (!SamePositions(other)) {
    ValueAt(prices, sums);
    other.ValueAt(prices, otherSums);
    return;
  }
  const std::size_t columns = std::min({prices.size(), sums.size(), otherSums.size()});
  detail::ActiveKernels().valueColumns(Terms(&other), columns, prices.data(), sums.data(), otherSums.data());
}

bool ProjectValuation::SamePositions(const ProjectValuation& other) const {
  return SameBits(strike_, other.strike_) && SameBits(call_, other.call_) &&
         SameBits(signedQuantity_, other.signedQuantity_);
}

detail::PositionTerms ProjectValuation::Terms(const ProjectValuation* second) const {
  const auto curve = [](const ProjectValuation& v) {
    return detail::CurveTerms{
        .up = v.up_.data(), .down = v.down_.data(), .divisor = v.divisor_.data(), .discounted = v.discounted_.data()};
  };
  // With no second valuation, secondCurve holds null pointers, which valueColumns never reads
  // because secondSums is null then.
  return {.count = strike_.size(),
          .strike = strike_.data(),
          .call = call_.data(),
          .signedQuantity = signedQuantity_.data(),
          .curve = curve(*this),
          .secondCurve = second != nullptr ? curve(*second) : detail::CurveTerms{}};
}

double ProjectValuation::ValueAt(double price) const {
  double sum = 0;
  ValueAt(std::span<const double>(&price, 1), std::span<double>(&sum, 1));
  return sum;
}

}  // namespace pricing
