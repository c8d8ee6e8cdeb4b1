// Dictionary figures: loading a 100000-row file of 30 columns, loading files of one
// column and a million or two empty rows (4 and 8 MB), loading 100000 keys of one bucket
// shuffled and in the order that defeats a middle-pivot quicksort, 1,000,000 lookups of
// texts the dictionary holds, and saving 2000 rows. Files go to the sandbox's settings
// folder. Run one load at a time under /usr/bin/time -v for its peak memory.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <random>
#include <vector>

#include "byte_encoder.h"
#include "dictionary_rows.h"
#include "key_orders.h"
#include "translation/dictionary.h"
#include "translation/dictionary_file.h"
#include "translation/translate_text.h"

namespace {

using bench::Key;
using bench::LoadDictionaryRows;
using bench::Owner;
using bench::WriteDictionary;
using bench::WriteDictionaryFile;

// One column: `keys` keys of bucket 'A' in the given order of their values.
QByteArray OneBucket(const std::vector<int>& order) {
  QByteArray out = testsupport::Int32Bytes(1) + testsupport::Int32Bytes(static_cast<qint32>(order.size()));
  for (const int v : order) out += testsupport::WideStringBytes(QStringLiteral("A%1").arg(v, 7, 10, QChar('0')));
  return out;
}

void Load(benchmark::State& state, std::int64_t rows) {
  for (auto _ : state) {
    translation::LoadDictionary();
    benchmark::DoNotOptimize(translation::Dictionary->count);
    state.PauseTiming();
    if (translation::Dictionary->count != static_cast<std::uint32_t>(rows)) state.SkipWithError("rows missing");
    translation::FreeDictionary();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace

static void BM_LoadDictionary100000x30(benchmark::State& state) {
  Owner();
  WriteDictionary(100000);
  Load(state, 100000);
}
BENCHMARK(BM_LoadDictionary100000x30)->Unit(benchmark::kMillisecond);

// One column, every row an empty text: 4 bytes a row in the file.
static void BM_LoadEmptyRows(benchmark::State& state) {
  Owner();
  const auto rows = static_cast<qint32>(state.range(0));
  WriteDictionaryFile(testsupport::Int32Bytes(1) + testsupport::Int32Bytes(rows) +
                      QByteArray(qsizetype(rows) * 4, '\0'));
  Load(state, rows);
}
BENCHMARK(BM_LoadEmptyRows)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100000 keys of one bucket (2 MB): range(0) 0 shuffled, 1 against the middle pivot.
static void BM_LoadKeyOrder(benchmark::State& state) {
  Owner();
  constexpr int kKeys = 100000;
  std::vector<int> order = testsupport::AgainstMiddlePivot(kKeys);
  if (state.range(0) == 0) std::shuffle(order.begin(), order.end(), std::mt19937(17));
  WriteDictionaryFile(OneBucket(order));
  Load(state, kKeys);
}
BENCHMARK(BM_LoadKeyOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1,000,000 lookups of texts the dictionary holds, cycling through all rows.
static void BM_Lookup1000000(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  LoadDictionaryRows(rows);
  std::vector<QString> texts;
  for (int r = 0; r < rows; ++r) texts.push_back(Key(r));
  for (auto _ : state) {
    qsizetype total = 0;
    for (int i = 0; i < 1000000; ++i)
      total += translation::TranslateText(texts[static_cast<std::size_t>(i % rows)]).size();
    benchmark::DoNotOptimize(total);
  }
  if (translation::Dictionary->count != static_cast<std::uint32_t>(rows)) state.SkipWithError("a text was added");
  translation::FreeDictionary();
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Lookup1000000)->Arg(500)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_SaveDictionary2000(benchmark::State& state) {
  LoadDictionaryRows(2000);
  for (auto _ : state) translation::SaveDictionary();
  translation::FreeDictionary();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_SaveDictionary2000)->Unit(benchmark::kMillisecond);
