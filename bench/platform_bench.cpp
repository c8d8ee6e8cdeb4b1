// Registry hive figures: reading a hive whose one key lies 512 levels deep with
// names of 255 characters (the deepest and longest a key may be), the same key as
// every ancestor line of it used to be saved, and a key of 20000 and of 100000 values.
// Run one at a time under /usr/bin/time -v for the peak memory.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "platform/registry_hive.h"

namespace {

QByteArray DeepKeyPath(int levels, int nameLength) {
  QByteArray path;
  for (int i = 0; i < levels; ++i) {
    if (i > 0) path += '\\';
    path += QByteArray(nameLength, char('a' + i % 26));
  }
  return path;
}

QByteArray Header() { return "; Roduzura registry hive\n"; }

// One key line, `levels` deep.
QByteArray DeepKeyHive(int levels, int nameLength) {
  return Header() + "\n[" + DeepKeyPath(levels, nameLength) + "]\n\"v\"=dword:00000001\n";
}

// The same key with a line for every ancestor, as hives were once saved.
QByteArray DeepKeyWithAncestors(int levels, int nameLength) {
  const QByteArray path = DeepKeyPath(levels, nameLength);
  QByteArray text = Header();
  for (qsizetype end = path.indexOf('\\'); end >= 0; end = path.indexOf('\\', end + 1))
    text += "\n[" + path.left(end) + "]\n";
  return text + "\n[" + path + "]\n\"v\"=dword:00000001\n";
}

QByteArray ManyValues(int count) {
  QByteArray text = Header() + "\n[Software\\Many]\n";
  for (int i = 0; i < count; ++i) text += "\"Value " + QByteArray::number(i) + "\"=sz:\"text\"\n";
  return text;
}

void Parse(benchmark::State& state, const QByteArray& text) {
  for (auto _ : state) {
    platform::RegistryHive hive;
    hive.Parse(text);
    benchmark::DoNotOptimize(hive.Serialize().size());
  }
  state.SetBytesProcessed(state.iterations() * text.size());
  state.counters["file_bytes"] = static_cast<double>(text.size());
}

}  // namespace

static void BM_HiveDeepKey(benchmark::State& state) {
  Parse(state, DeepKeyHive(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_HiveDeepKey)->Args({512, 255})->Args({20000, 1})->Unit(benchmark::kMillisecond);

static void BM_HiveDeepKeyWithAncestors(benchmark::State& state) {
  Parse(state, DeepKeyWithAncestors(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_HiveDeepKeyWithAncestors)->Args({512, 15})->Args({2000, 1})->Unit(benchmark::kMillisecond);

static void BM_HiveManyValues(benchmark::State& state) { Parse(state, ManyValues(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_HiveManyValues)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
