#pragma once
// Inputs for the bit-identity tests: every combination of the edge values a caller can
// pass (and some it cannot), and mixed random options, with a comparison of results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "pricing/vector_lanes.h"

namespace pricing_test {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct OptionInput {
  bool iscall;
  double s, r, sig, tges, k;
};

// The same bits, or both not a number (the sign and payload of a NaN carry no value
// and are shown as the same text).
inline bool SameValue(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline const double kEdgeS[] = {0.0001, 1, 90, 100, 110, 99999999999, 0, -1, kInf, kNaN};
inline const double kEdgeK[] = {0.0001, 100, 150, 0, -5, kInf, kNaN};
inline const double kEdgeR[] = {0, 0.01, -0.02, kNaN};
inline const double kEdgeSig[] = {0, -0.2, 0.001, 0.2, 10, 1e-300, kInf, kNaN};
inline const double kEdgeT[] = {1e-8, 1.0 / 365, 45.0 / 365, 1, 30, 0, kInf, kNaN};

inline std::vector<OptionInput> EdgeOptions() {
  std::vector<OptionInput> out;
  for (bool call : {true, false})
    for (double s : kEdgeS)
      for (double k : kEdgeK)
        for (double r : kEdgeR)
          for (double sig : kEdgeSig)
            for (double t : kEdgeT) out.push_back({call, s, r, sig, t, k});
  return out;
}

// Options as a project holds them: strikes around the price, times from expiry to years.
inline std::vector<OptionInput> RandomOptions(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<OptionInput> out(count);
  for (OptionInput& o : out) {
    o.iscall = unit(g) < 0.5;
    o.s = std::exp(unit(g) * 14 - 4);  // 0.018 .. 22000
    o.k = o.s * std::exp(unit(g) * 2.4 - 1.2);
    o.r = unit(g) * 0.12 - 0.02;
    o.sig = unit(g) < 0.02 ? 0.0 : unit(g) * 3;
    o.tges = unit(g) < 0.05 ? 1e-8 : unit(g) * 5;
  }
  return out;
}

// Runs body at every vector width this processor offers, then goes back to the widest.
template <typename Body>
void ForEachVectorWidth(Body body) {
  const int widest = pricing::VectorLanes();
  for (int lanes : {2, 4, 8}) {
    if (!pricing::UseVectorLanes(lanes)) continue;
    SCOPED_TRACE(testing::Message() << lanes << " lanes");
    body();
  }
  pricing::UseVectorLanes(widest);
}

}  // namespace pricing_test
