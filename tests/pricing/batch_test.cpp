/*
 * Checks the option batch bit for bit against the scalar optionspreis. Edge and random options are
 * priced one at a time for the expected values, then priced again as one array per field, in runs
 * at each vector width. An empty batch must write nothing, and only widths the processor runs may
 * be chosen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pricing/blackscholes.h"
#include "pricing/option_batch.h"
#include "pricing/vector_lanes.h"
#include "pricing_inputs.h"

namespace {

using pricing::optionspreis;
using pricing_test::OptionInput;
using pricing_test::SameValue;

// The inputs as the batch takes them.
struct Arrays {
  explicit Arrays(const std::vector<OptionInput>& options) {
    for (const OptionInput& o : options) {
      iscall.push_back(o.iscall);
      s.push_back(o.s);
      r.push_back(o.r);
      sig.push_back(o.sig);
      tges.push_back(o.tges);
      k.push_back(o.k);
    }
  }
  // Points every array at element first, so first plus the run's count must stay within the table.
  pricing::OptionArrays From(std::size_t first) const {
    return {iscall.get() + first, s.data() + first,    r.data() + first,
            sig.data() + first,   tges.data() + first, k.data() + first};
  }
  // Stored as char because std::vector<bool> packs bits and has no data(); get() hands the chars
  // over as the bool array the batch reads.
  struct Flags : std::vector<char> {
    const bool* get() const { return reinterpret_cast<const bool*>(data()); }
  } iscall;
  std::vector<double> s, r, sig, tges, k;
};

TEST(PriceOptions, GivesTheBitsOfOptionspreisForEdgeAndRandomInputsAtEveryWidth) {
  std::vector<OptionInput> options = pricing_test::EdgeOptions();
  const std::vector<OptionInput> random = pricing_test::RandomOptions(200000, 11);
  options.insert(options.end(), random.begin(), random.end());
  std::vector<double> expected;
  for (const OptionInput& o : options) expected.push_back(optionspreis(o.iscall, o.s, o.r, o.sig, o.tges, o.k));
  const Arrays arrays(options);

  pricing_test::ForEachVectorWidth([&] {
    // Whole blocks and partial ones: the whole table, and short runs from odd places.
    const struct {
      std::size_t first, count;
    } runs[] = {{0, options.size()}, {5, 1}, {7, 63}, {100, 64}, {1001, 65}, {77, 130}};
    // out[i] pairs with expected[first + i]: run {7, 63} checks options 7 to 69, and counts of 63,
    // 64, 65 and 130 reach partial tails.
    for (const auto& run : runs) {
      std::vector<double> out(run.count);
      pricing::PriceOptions(run.count, arrays.From(run.first), out.data());
      std::size_t wrong = 0;
      for (std::size_t i = 0; i < run.count; ++i) {
        const std::size_t j = run.first + i;
        if (SameValue(out[i], expected[j])) continue;
        // Only a run's first mismatch is reported with its inputs; the count below gives the rest.
        if (wrong++ == 0) {
          const OptionInput& o = options[j];
          ADD_FAILURE() << "option " << j << (o.iscall ? " call" : " put") << " s=" << o.s << " r=" << o.r
                        << " sig=" << o.sig << " t=" << o.tges << " k=" << o.k << ": " << out[i] << " instead of "
                        << expected[j];
        }
      }
      EXPECT_EQ(wrong, 0u) << "of " << run.count << " options from " << run.first;
    }
  });
}

TEST(PriceOptions, NoOptionsWritesNothing) {
  double out = 42;
  // Null arrays with a count of 0: nothing is read, and out keeps 42.
  pricing::PriceOptions(0, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, &out);
  EXPECT_EQ(out, 42);
}

TEST(VectorLanes, OffersOnlyWidthsThisProcessorRuns) {
  const int widest = pricing::VectorLanes();
  EXPECT_TRUE(widest == 2 || widest == 4 || widest == 8);
  // Width 2 is accepted; 3 and 16 are refused and leave it at 2, and the widest is restored last.
  EXPECT_TRUE(pricing::UseVectorLanes(2));  // every x86-64 processor
  EXPECT_EQ(pricing::VectorLanes(), 2);
  EXPECT_FALSE(pricing::UseVectorLanes(3));
  EXPECT_FALSE(pricing::UseVectorLanes(16));
  EXPECT_EQ(pricing::VectorLanes(), 2);
  EXPECT_TRUE(pricing::UseVectorLanes(widest));
}

}  // namespace
