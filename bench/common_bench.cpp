// Container figures: 100000 appends and one walk over them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/dynaarray.h"

namespace {
// With the usual alignment, the three flag bytes pad to four, so the record is 4 + 4 + 48 = 56
// bytes.
struct Position {  // the size of a position record
  std::uint8_t flags[3];
  std::int32_t count;
  double values[6];
};
}  // namespace

static void BM_Add100000(benchmark::State& state) {
  for (auto _ : state) {
    // A new list each iteration, so every timing includes growth from empty; the cursor is
    // declared first so it outlives the list that holds its address.
    Position* cursor = nullptr;
    TDynaArrayOf<Position> list(&cursor);
    for (int i = 0; i < 100000; ++i) list.Add()->count = i;
    benchmark::DoNotOptimize(list.poi);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Add100000)->Unit(benchmark::kMillisecond);

static void BM_Walk100000(benchmark::State& state) {
  Position* cursor = nullptr;
  TDynaArrayOf<Position> list(&cursor);
  for (int i = 0; i < 100000; ++i) list.Add()->count = i;
  for (auto _ : state) {
    // 64 bits, because the sum of 0 to 99999 is 4999950000, which is past the int32 range.
    std::int64_t sum = 0;
    // First restarts the walk each iteration; WhileNext then points cursor at each record in turn.
    list.First();
    while (list.WhileNext()) sum += cursor->count;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_Walk100000)->Unit(benchmark::kMicrosecond);
