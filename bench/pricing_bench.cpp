// Pricing figures: one option, one implied-volatility search, one chart-like load.
#include <benchmark/benchmark.h>

#include "pricing/blackscholes.h"
#include "pricing/expiry.h"
#include "pricing/implied_volatility.h"

static void BM_Optionspreis(benchmark::State& state) {
  double s = 95.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(optionspreis(true, s, 0.01, 0.25, 45.0 / 365, 100.0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Optionspreis);

static void BM_ImpliedVolatilityGrid(benchmark::State& state) {
  const double price = optionspreis(false, 90, 0.01, 0.3, 45.0 / 365, 100);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ImpliedVolatility(false, false, 90, 0.01, 45.0 / 365, 100, price));
  }
  state.SetItemsProcessed(state.iterations() * kVolatilityGridPoints);
}
BENCHMARK(BM_ImpliedVolatilityGrid)->Unit(benchmark::kMicrosecond);

// 10 positions valued at 1920 price columns, 4 passes (display date, end date, and the totals).
static void BM_ChartLikeLoad(benchmark::State& state) {
  constexpr int kPositions = 10, kColumns = 1920, kPasses = 4;
  double strikes[kPositions];
  for (int p = 0; p < kPositions; ++p) strikes[p] = 80.0 + 4.0 * p;
  const double t = TimeToExpiry(45030.0, 45000.0);
  for (auto _ : state) {
    double sum = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
      for (int col = 0; col < kColumns; ++col) {
        const double s = 50.0 + col * (100.0 / kColumns);
        for (int p = 0; p < kPositions; ++p) sum += optionspreis((p & 1) != 0, s, 0.01, 0.3, t, strikes[p]);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPositions * kColumns * kPasses);
}
BENCHMARK(BM_ChartLikeLoad)->Unit(benchmark::kMillisecond);
