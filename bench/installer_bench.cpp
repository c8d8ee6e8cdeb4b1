// Copying one 200 MB file with CopyOneFile (4096-byte blocks) against cp of the same
// file, both into the same folder; wall time, as cp runs in a process of its own.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QProcess>

#include "bench_sandbox.h"
#include "installer/copy_file.h"

namespace {

constexpr qint64 kFileBytes = 200LL * 1024 * 1024;

// The sandbox's folder, with the source file made at the first call.
const QString& Folder() {
  static const QString folder = [] {
    const QString root = bench::Sandbox().root();
    QFile source(root + "/source.bin");
    if (source.open(QIODevice::WriteOnly)) {
      QByteArray block(1 << 20, Qt::Uninitialized);
      for (qsizetype i = 0; i < block.size(); ++i) block[i] = char((i * 131) >> 3);
      for (qint64 written = 0; written < kFileBytes; written += block.size()) source.write(block);
    }
    return root;
  }();
  return folder;
}

QString Source() { return Folder() + "/source.bin"; }

void BM_CopyOneFile(benchmark::State& state) {
  const QString dest = Folder() + "/copy.bin";
  for (auto _ : state) installer::CopyOneFile(Source(), dest);
  if (QFile(dest).size() != kFileBytes) state.SkipWithError("copy incomplete");
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_cp(benchmark::State& state) {
  const QString dest = Folder() + "/cp.bin";
  for (auto _ : state) {
    if (QProcess::execute("cp", {Source(), dest}) != 0) state.SkipWithError("cp failed");
  }
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

BENCHMARK(BM_CopyOneFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_cp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
