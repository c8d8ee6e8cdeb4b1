// A whole silent install of 200 files of 1 MB (setup's main block with "-silent") against
// cp -r of the same folder, each into a destination that does not exist yet; wall time, as
// cp runs in a process of its own. The ratio of the two is the installer's overhead.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "bench_sandbox.h"
#include "installer/windows/setup_main.h"
#include "platform/registry.h"

namespace {

constexpr int kFiles = 200;
constexpr qint64 kFileBytes = 1 << 20;

QString Root() { return bench::Sandbox().root(); }
QString Medium() { return Root() + "/medium"; }
QString Destination() { return Root() + "/programs/Velmora"; }

// The medium with its "Install.log" (plain files, no links), and the machine's program
// folder in the sandbox; made once.
void MakeMedium() {
  static const bool made = [] {
    QDir().mkpath(Medium());
    QByteArray log =
        "Velmora Wendrel 2.0 - Install.log\r\nx\r\nBench 1.0\r\nC:\\PROGRAMME\\Velmora\r\nVelmora Bench\r\nx\r\n" +
        QByteArray::number(kFiles) + "\r\n";
    QByteArray block(kFileBytes, Qt::Uninitialized);
    for (int i = 0; i < kFiles; ++i) {
      const QByteArray name = "file" + QByteArray::number(i) + ".bin";
      log += name + "\r\nNEIN!\r\n";
      for (qsizetype j = 0; j < block.size(); ++j) block[j] = char((j * 131 + i) >> 3);
      QFile file(Medium() + "/" + QString::fromLatin1(name));
      if (file.open(QIODevice::WriteOnly)) file.write(block);
    }
    QFile description(Medium() + "/Install.log");
    if (description.open(QIODevice::WriteOnly)) description.write(log + "\r\n");
    platform::Registry machine(platform::HKEY_LOCAL_MACHINE);
    if (machine.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false)) {
      machine.WriteString("ProgramFilesDir", Root() + "/programs");
    }
    return true;
  }();
  (void)made;
}

void RemoveDestination(benchmark::State& state) {
  state.PauseTiming();
  QDir(Destination()).removeRecursively();
  state.ResumeTiming();
}

void BM_SilentInstall(benchmark::State& state) {
  MakeMedium();
  for (auto _ : state) {
    RemoveDestination(state);
    if (installer::SetupMain({"-silent"}, Medium() + "/setup") != 0) state.SkipWithError("setup failed");
  }
  if (QFile(Destination() + "/file199.bin").size() != kFileBytes) state.SkipWithError("install incomplete");
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}

void BM_cp_r(benchmark::State& state) {
  MakeMedium();
  QDir().mkpath(Root() + "/programs");
  for (auto _ : state) {
    RemoveDestination(state);
    if (QProcess::execute("cp", {"-r", Medium(), Destination()}) != 0) state.SkipWithError("cp failed");
  }
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}

BENCHMARK(BM_SilentInstall)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_cp_r)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
