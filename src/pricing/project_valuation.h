#pragma once
// The value of a project's counted positions at many underlying prices in one call, the
// engine of the chart's passes and of its totals. For every price x the result is
//   sum = 0; for each position in the order added: sum += (or, short, -=)
//         optionspreis(iscall, x, rate, sig, tges, strike) * quantity
// bit for bit: each column sums its positions in that order, and only the work that
// does not depend on x (times, discounting) is done once per position. Columns are
// independent of each other, so callers may value parts of them on several threads.
#include <cstddef>
#include <span>
#include <vector>

namespace pricing {

namespace detail {
struct PositionTerms;
}

// One position as a valuation counts it: the caller's rule has already chosen the
// position and worked out its volatility and time.
struct CountedPosition {
  bool iscall;
  bool islong;
  double quantity;
  double strike;
  double sig;   // volatility as a fraction: (percent + offsets) / 100
  double tges;  // years to expiry as the rule gives them
};

// The engine prices columns in blocks of this many: a caller that spreads the columns
// over threads cuts them at multiples of it, so that no block is split.
inline constexpr std::size_t kColumnBlock = 64;

class ProjectValuation {
 public:
  // Forgets the positions and takes the rate (a fraction) for the next ones; keeps the
  // storage, so a valuation reused from repaint to repaint allocates nothing.
  void Reset(double rate);
  // Adds a position after those added before.
  void Add(const CountedPosition& position);
  std::size_t Count() const { return strike_.size(); }

  // sums[c] = the value at prices[c]; both spans have the same length. Allocates nothing.
  void ValueAt(std::span<const double> prices, std::span<double> sums) const;
  double ValueAt(double price) const;
  // This valuation's sums and `other`'s at the same prices (all spans of one length),
  // each the bits its own ValueAt gives. When both hold the same positions (strikes,
  // calls and signed quantities bit for bit, in the same order; times, volatilities and
  // rate may differ), log(price / strike) is computed once for both.
  void ValueAt(std::span<const double> prices, std::span<double> sums, const ProjectValuation& other,
               std::span<double> otherSums) const;

 private:
  bool SamePositions(const ProjectValuation& other) const;
  // What the kernels read: this valuation's positions and times, and `second`'s times.
  detail::PositionTerms Terms(const ProjectValuation* second) const;

  double rate_ = 0;
  // Per position, what the formula computes from it alone (structure of arrays).
  std::vector<double> strike_, call_, signedQuantity_, up_, down_, divisor_, discounted_;
};

}  // namespace pricing
