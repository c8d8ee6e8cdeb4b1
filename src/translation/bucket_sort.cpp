// SortBucket: the bucket's exact Hoare quicksort, run in O(n log² n) for any key order.
//
// The sort is Hoare's quicksort with the middle entry's key as pivot (a copy, so
// swaps do not change it): while key(i) < pivot, i moves up; while key(j) > pivot,
// j moves down; i <= j swaps the two and steps both; until i > j; then lo..j and
// i..hi are sorted, the smaller by recursion and the larger by the loop (they are
// disjoint, so this is the order of recursing on both, at a depth of O(log n)). It
// is not stable, and the lookup takes the first equal key of a bucket, so this very
// algorithm decides which of several rows with the same German text is found.
//
// A key order made against the middle pivot makes every pass set one key aside, so
// the scans cost O(n²) key comparisons (100000 keys: 39 s). So the passes run over the
// keys as long as they stay within a budget of O(n log n) comparisons, which any fair
// order keeps; past it they run again from the start over the keys' ranks (equal keys,
// equal ranks; order kept), and each scan jumps straight to where it stops: the first
// position from i on whose rank is not below the pivot's, the last from j down whose
// rank is not above it, found in trees of range maxima and minima. Every comparison
// has the outcome it had, every swap is the swap it was, so the final order is the
// same; a pass costs O(log n) per swap, and a pass swaps no more entries than its
// smaller part holds.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <string_view>
#include <vector>

#include "common/errors.h"
#include "common/out_of_memory.h"
#include "translation/dictionary.h"
#include "translation/wide_buffer.h"

namespace translation {
namespace {

// Ranks by position, with the maxima and minima of every power-of-two range above them.
class RankTree {
 public:
  explicit RankTree(const std::vector<std::int32_t>& ranks) {
    while (leaves_ < ranks.size()) leaves_ *= 2;
    max_.assign(2 * leaves_, -1);  // past the end: never stops a scan upward
    min_.assign(2 * leaves_, std::numeric_limits<std::int32_t>::max());
    for (std::size_t k = 0; k < ranks.size(); ++k) max_[leaves_ + k] = min_[leaves_ + k] = ranks[k];
    for (std::size_t node = leaves_ - 1; node >= 1; --node) Pull(node);
  }

  std::int32_t At(std::size_t k) const { return max_[leaves_ + k]; }

  void Set(std::size_t k, std::int32_t rank) {
    std::size_t node = leaves_ + k;
    max_[node] = min_[node] = rank;
    for (node /= 2; node >= 1; node /= 2) Pull(node);
  }

  // The first position from `from` on whose rank is at least `rank`.
  std::size_t FirstAtLeast(std::size_t from, std::int32_t rank) const {
    const auto may = [&](std::size_t node, std::size_t /*first*/, std::size_t end) {
      return end > from && max_[node] >= rank;
    };
    return Descend(1, 0, leaves_, may, from, true);
  }

  // The last position up to `to` whose rank is at most `rank`.
  std::size_t LastAtMost(std::size_t to, std::int32_t rank) const {
    const auto may = [&](std::size_t node, std::size_t first, std::size_t /*end*/) {
      return first <= to && min_[node] <= rank;
    };
    return Descend(1, 0, leaves_, may, to, false);
  }

  static std::uint64_t BytesFor(std::size_t count) {
    std::uint64_t leaves = 1;
    while (leaves < count) leaves *= 2;
    return 4 * leaves * sizeof(std::int32_t);
  }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  void Pull(std::size_t node) {
    max_[node] = std::max(max_[2 * node], max_[2 * node + 1]);
    min_[node] = std::min(min_[2 * node], min_[2 * node + 1]);
  }

  // The leftmost (or rightmost) leaf within bounds that `may` lets through, kNone for none;
  // `may` prunes the subtrees that cannot hold it, so a search visits O(log n) of them.
  template <class May>
  std::size_t Descend(std::size_t node, std::size_t first, std::size_t end, const May& may, std::size_t bound,
                      bool upward) const {
    if (!may(node, first, end)) return kNone;
    if (end - first == 1) return (upward ? first >= bound : first <= bound) ? first : kNone;
    const std::size_t middle = first + (end - first) / 2;
    const std::size_t a = upward ? Descend(2 * node, first, middle, may, bound, upward)
                                 : Descend(2 * node + 1, middle, end, may, bound, upward);
    if (a != kNone) return a;
    return upward ? Descend(2 * node + 1, middle, end, may, bound, upward)
                  : Descend(2 * node, first, middle, may, bound, upward);
  }

  std::size_t leaves_ = 1;
  std::vector<std::int32_t> max_;
  std::vector<std::int32_t> min_;
};

using Keys = std::vector<std::u16string_view>;
using Positions = std::vector<std::int32_t>;

// Hoare's passes over the entries lo..hi: the smaller part by recursion, the larger by the
// loop. `order` holds the entries: Pivot(k) is a copy of entry k's key, ScanUp(i, pivot)
// moves i up past the keys below the pivot and ScanDown(j, pivot) j down past those above
// it, Swap(a, b) exchanges two entries. False at once when a scan gives up.
template <class Order>
bool Passes(Order& order, std::int64_t lo, std::int64_t hi) {
  while (lo < hi) {
    std::int64_t i = lo;
    std::int64_t j = hi;
    const auto pivot = order.Pivot(lo + (hi - lo) / 2);
    do {
      if (!order.ScanUp(i, pivot) || !order.ScanDown(j, pivot)) return false;
      if (i <= j) {
        order.Swap(i, j);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j && !Passes(order, lo, j)) return false;
      lo = i;
    } else {
      if (i < hi && !Passes(order, i, hi)) return false;
      hi = j;
    }
  }
  return true;
}

// The passes over the keys themselves, swapping keys and the entries' original positions
// in `from` alike; the scans give up once they have used up `budget` comparisons.
struct KeyOrder {
  Keys& keys;
  Positions& from;
  std::uint64_t budget;

  std::u16string_view Pivot(std::int64_t k) const { return keys[static_cast<std::size_t>(k)]; }  // the text stays put
  bool ScanUp(std::int64_t& i, std::u16string_view pivot) {
    for (; keys[static_cast<std::size_t>(i)] < pivot; ++i) {
      if (budget-- == 0) return false;
    }
    return true;
  }
  bool ScanDown(std::int64_t& j, std::u16string_view pivot) {
    for (; keys[static_cast<std::size_t>(j)] > pivot; --j) {
      if (budget-- == 0) return false;
    }
    return true;
  }
  void Swap(std::int64_t a, std::int64_t b) {
    std::swap(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
    std::swap(from[static_cast<std::size_t>(a)], from[static_cast<std::size_t>(b)]);
  }
};

// The keys' ranks: equal keys share one, and the ranks keep the keys' order (code unit
// by code unit, unsigned; a key that begins another first).
std::vector<std::int32_t> Ranks(const Keys& keys) {
  const std::size_t count = keys.size();
  std::vector<std::int32_t> byKey(count);
  std::iota(byKey.begin(), byKey.end(), 0);
  std::sort(byKey.begin(), byKey.end(), [&](std::int32_t a, std::int32_t b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
  });
  std::vector<std::int32_t> ranks(count);
  std::int32_t rank = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const auto k = static_cast<std::size_t>(byKey[n]);
    if (n > 0 && keys[static_cast<std::size_t>(byKey[n - 1])] != keys[k]) ++rank;
    ranks[k] = rank;
  }
  return ranks;
}

// The same passes over the ranks, each scan a search in the tree; they never give up.
struct RankOrder {
  RankTree& ranks;
  Positions& from;

  std::int32_t Pivot(std::int64_t k) const { return ranks.At(static_cast<std::size_t>(k)); }
  bool ScanUp(std::int64_t& i, std::int32_t pivot) const {
    i = static_cast<std::int64_t>(ranks.FirstAtLeast(static_cast<std::size_t>(i), pivot));
    return true;
  }
  bool ScanDown(std::int64_t& j, std::int32_t pivot) const {
    j = static_cast<std::int64_t>(ranks.LastAtMost(static_cast<std::size_t>(j), pivot));
    return true;
  }
  void Swap(std::int64_t i, std::int64_t j) {
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>(j);
    const std::int32_t rankA = ranks.At(a);
    ranks.Set(a, ranks.At(b));
    ranks.Set(b, rankA);
    std::swap(from[a], from[b]);
  }
};

}  // namespace

void SortBucket(int b, std::int32_t lo, std::int32_t hi) {
  if (lo >= hi) return;
  TDynaArrayOf<BucketEntry>& bucket = *Buckets[static_cast<std::size_t>(b)];
  const auto count = static_cast<std::size_t>(hi - lo) + 1;
  try {
    std::vector<BucketEntry> entries(count);
    Keys keys(count);
    for (std::size_t k = 0; k < count; ++k) {
      entries[k] = *bucket.items(static_cast<std::uint32_t>(lo) + k);
      keys[k] = WideText(entries[k].key);
    }
    Positions from(count);
    std::iota(from.begin(), from.end(), 0);
    const auto last = static_cast<std::int64_t>(count) - 1;
    KeyOrder byKey{keys, from, 8 * count * static_cast<std::uint64_t>(std::bit_width(count)) + 64};
    if (!Passes(byKey, 0, last)) {
      for (std::size_t k = 0; k < count; ++k) keys[k] = WideText(entries[k].key);
      std::iota(from.begin(), from.end(), 0);
      RankTree ranks(Ranks(keys));
      RankOrder byRank{ranks, from};
      Passes(byRank, 0, last);
    }
    for (std::size_t k = 0; k < count; ++k) {
      *bucket.items(static_cast<std::uint32_t>(lo) + k) = entries[static_cast<std::size_t>(from[k])];
    }
  } catch (const std::bad_alloc&) {
    const std::uint64_t bytes = RankTree::BytesFor(count) + count * (sizeof(std::u16string_view) + 16);
    common::ShowOutOfMemory(bytes);
    throw EOutOfMemory("Out of memory: no room to sort " + std::to_string(count) + " keys", bytes);
  }
}

}  // namespace translation
