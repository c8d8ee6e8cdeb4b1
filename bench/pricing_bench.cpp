// Pricing figures. Each fast path runs beside the plain scalar loop over optionspreis it
// replaces (tests/pricing/reference_loops.h), on mixed random inputs, in the same run, so
// the ratios need no second run. The fast paths run at every vector width the processor
// offers (the argument "lanes"); the program picks the widest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "pricing/blackscholes.h"
#include "pricing/implied_volatility.h"
#include "pricing/option_batch.h"
#include "pricing/project_valuation.h"
#include "pricing/vector_lanes.h"
#include "reference_loops.h"

namespace {

using pricing::ImpliedVolatility;
using pricing::kVolatilityGridPoints;
using pricing::optionspreis;

// Runs a benchmark at the given width; false (and the benchmark skipped) when the
// processor cannot.
class Width {
 public:
  Width(benchmark::State& state, int lanes) : widest_(pricing::VectorLanes()) {
    ok_ = pricing::UseVectorLanes(lanes);
    if (!ok_) state.SkipWithError("this processor does not offer that width");
  }
  ~Width() { pricing::UseVectorLanes(widest_); }
  explicit operator bool() const { return ok_; }

 private:
  int widest_;
  bool ok_;
};

// Time per item as a counter of its own ("per_price" and so on, in seconds).
benchmark::Counter PerItem(double items) {
  return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Options as a project holds them: calls and puts, strikes around the price, times from
// a day to two years, volatilities from 5 % to 100 %.
struct Options {
  explicit Options(std::size_t count) {
    std::mt19937_64 g(42);
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::size_t i = 0; i < count; ++i) {
      iscall.push_back(unit(g) < 0.5 ? 1 : 0);
      s.push_back(20 + unit(g) * 180);
      k.push_back(s.back() * (0.7 + unit(g) * 0.6));
      r.push_back(unit(g) * 0.05);
      sig.push_back(0.05 + unit(g) * 0.95);
      tges.push_back((1 + static_cast<int>(unit(g) * 730)) / 365.0);
    }
  }
  pricing::OptionArrays Arrays() const {
    return {reinterpret_cast<const bool*>(iscall.data()), s.data(), r.data(), sig.data(), tges.data(), k.data()};
  }
  std::vector<char> iscall;
  std::vector<double> s, k, r, sig, tges;
};

constexpr std::size_t kBatch = 4096;

void BM_PriceScalarLoop(benchmark::State& state) {
  const Options o(kBatch);
  std::vector<double> out(kBatch);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kBatch; ++i)
      out[i] = optionspreis(o.iscall[i], o.s[i], o.r[i], o.sig[i], o.tges[i], o.k[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_price"] = PerItem(kBatch);
}
BENCHMARK(BM_PriceScalarLoop);

void BM_PriceBatch(benchmark::State& state) {
  const Width width(state, static_cast<int>(state.range(0)));
  const Options o(kBatch);
  std::vector<double> out(kBatch);
  for (auto _ : state) {
    if (!width) break;
    pricing::PriceOptions(kBatch, o.Arrays(), out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_price"] = PerItem(kBatch);
}
BENCHMARK(BM_PriceBatch)->ArgName("lanes")->Arg(8)->Arg(4)->Arg(2);

// Implied-volatility searches as the option dialog starts them: 64 different options,
// each with the price of a random volatility, one search per iteration.
struct Searches {
  Searches() : options(64) {
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::size_t i = 0; i < 64; ++i) {
      shorts.push_back(unit(g) < 0.3);
      const double model = optionspreis(options.iscall[i], options.s[i], options.r[i], 0.05 + unit(g) * 1.5,
                                        options.tges[i], options.k[i]);
      price.push_back(shorts.back() ? -model : model);
    }
  }
  Options options;
  std::vector<bool> shorts;
  std::vector<double> price;
};

template <typename Search>
void RunSearches(benchmark::State& state, Search search) {
  const Searches q;
  std::size_t i = 0;
  for (auto _ : state) {
    const Options& o = q.options;
    benchmark::DoNotOptimize(search(o.iscall[i], q.shorts[i], o.s[i], o.r[i], o.tges[i], o.k[i], q.price[i]));
    i = (i + 1) % q.price.size();
  }
  state.counters["per_point"] = PerItem(kVolatilityGridPoints);
}

void BM_GridScalarLoop(benchmark::State& state) { RunSearches(state, reference::ImpliedVolatility); }
BENCHMARK(BM_GridScalarLoop)->Unit(benchmark::kMicrosecond);

void BM_Grid(benchmark::State& state) {
  const Width width(state, static_cast<int>(state.range(0)));
  if (width) RunSearches(state, ImpliedVolatility);
}
BENCHMARK(BM_Grid)->ArgName("lanes")->Arg(8)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);

// The chart's load: N mixed positions valued at 1920 price columns in four passes, the
// display-date curve (passes 0 and 2) and the expiry curve (passes 1 and 3).
constexpr int kColumns = 1920;

struct Chart {
  explicit Chart(std::size_t positions) {
    std::mt19937_64 g(99);
    std::uniform_real_distribution<double> unit(0, 1);
    for (std::size_t i = 0; i < positions; ++i) {
      const pricing::CountedPosition p{
          unit(g) < 0.5,     unit(g) < 0.6,       static_cast<double>(1 + static_cast<int>(unit(g) * 20)),
          60 + unit(g) * 80, 0.1 + unit(g) * 0.7, (1 + static_cast<int>(unit(g) * 400)) / 365.0};
      display.push_back(p);
      final.push_back(p);
      final.back().tges = 1e-8;
    }
    for (int c = 0; c < kColumns; ++c) prices.push_back(40 + 120.0 * c / (kColumns - 1));
  }
  std::vector<pricing::CountedPosition> display, final;
  std::vector<double> prices;
  double rate = 0.03;
};

// As the chart's passes read when written with optionspreis: every pass values every
// position at every column afresh.
void BM_ChartScalarLoop(benchmark::State& state) {
  const Chart chart(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (int pass = 0; pass < 4; ++pass) {
      const auto& positions = pass % 2 == 0 ? chart.display : chart.final;
      for (double x : chart.prices) benchmark::DoNotOptimize(reference::ProjectValue(positions, chart.rate, x));
    }
  }
  state.counters["per_price"] = PerItem(4.0 * kColumns * static_cast<double>(state.range(0)));
}
BENCHMARK(BM_ChartScalarLoop)->ArgName("positions")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// With the valuation engine: the counted positions taken in for both rules, passes 0 and
// 1 value all columns at once (the two curves together, sharing log(price / strike)),
// passes 2 and 3 draw from the same sums. per_price counts the four passes' prices, as
// the scalar loop does. One thread: the chart spreads the columns over the cores.
void BM_Chart(benchmark::State& state) {
  const Width width(state, static_cast<int>(state.range(1)));
  const Chart chart(static_cast<std::size_t>(state.range(0)));
  pricing::ProjectValuation display, final;
  std::vector<double> display_sums(kColumns), final_sums(kColumns);
  for (auto _ : state) {
    if (!width) break;
    display.Reset(chart.rate);
    final.Reset(chart.rate);
    for (const auto& p : chart.display) display.Add(p);
    for (const auto& p : chart.final) final.Add(p);
    display.ValueAt(chart.prices, display_sums, final, final_sums);
    benchmark::DoNotOptimize(display_sums.data());
    benchmark::DoNotOptimize(final_sums.data());
  }
  state.counters["per_price"] = PerItem(4.0 * kColumns * static_cast<double>(state.range(0)));
}
BENCHMARK(BM_Chart)
    ->ArgNames({"positions", "lanes"})
    ->ArgsProduct({{10, 100}, {8, 4, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
