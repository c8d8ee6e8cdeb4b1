#pragma once
// Key orders for the dictionary's index sort.
#include <numeric>
#include <utility>
#include <vector>

namespace testsupport {

// Values 0..n-1 in the order in which a middle-pivot Hoare quicksort finds the largest
// value of its range in the middle at every pass, so each pass sets only that one
// aside and the sort takes n²/2 comparisons: built by running those passes backwards.
inline std::vector<int> AgainstMiddlePivot(int n) {
  std::vector<int> at(static_cast<std::size_t>(n));  // position -> the value's owner
  std::iota(at.begin(), at.end(), 0);
  std::vector<int> value(static_cast<std::size_t>(n));
  for (int k = n - 1; k >= 0; --k) {
    const auto middle = static_cast<std::size_t>(k / 2);
    value[static_cast<std::size_t>(at[middle])] = k;
    std::swap(at[middle], at[static_cast<std::size_t>(k)]);
  }
  return value;
}

}  // namespace testsupport
