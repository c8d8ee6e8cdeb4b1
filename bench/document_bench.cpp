// Opening and saving a project of 100000 positions through the main window's
// openproject and writeproject (file, reader or writer, the three fields), and the
// reader and writer alone over bytes in memory. BM_OpenToIdle opens a project of
// 100000 or 1000000 positions on an empty start, as the command line does, and waits
// until the window has nothing left to do; its counters give the memory it took above
// the empty start (run one size per process for exact memory figures).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "bench_sandbox.h"
#include "started_workbench.h"
#include "workbench/project_file.h"

namespace {

constexpr int kPositions = 100000;

// A started main window with the positions, saved once as the benchmark's file.
class Window {
 public:
  Window() { bench::FillSamplePositions(*MainForm->roduzura, kPositions); }
  static QString Path() { return bench::Sandbox().root() + "/bench.opr"; }

 private:
  bench::StartedWorkbench started_;
};

void BM_OpenProject(benchmark::State& state) {
  Window window;
  if (!MainForm->writeproject(Window::Path())) state.SkipWithError("the project could not be saved");
  for (auto _ : state) {
    if (!MainForm->openproject(Window::Path())) state.SkipWithError("the project did not open");
  }
  state.SetItemsProcessed(state.iterations() * kPositions);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// Every save flushes the file to the disk before it replaces the old one.
void BM_SaveProject(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    if (!MainForm->writeproject(Window::Path())) state.SkipWithError("the project could not be saved");
  }
  state.SetItemsProcessed(state.iterations() * kPositions);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_ReadProjectBytes(benchmark::State& state) {
  OptionPosition* aoption = nullptr;
  TDynaArrayOf<OptionPosition> positions(&aoption);
  bench::FillSamplePositions(positions, kPositions);
  const QByteArray bytes = workbench::ProjectBytes(positions, {100, 90, 0});
  for (auto _ : state) benchmark::DoNotOptimize(workbench::ReadProject(bytes, positions));
  state.SetItemsProcessed(state.iterations() * kPositions);
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadProjectBytes)->Unit(benchmark::kMillisecond);

void BM_ProjectBytes(benchmark::State& state) {
  OptionPosition* aoption = nullptr;
  TDynaArrayOf<OptionPosition> positions(&aoption);
  bench::FillSamplePositions(positions, kPositions);
  for (auto _ : state) {
    const QByteArray bytes = workbench::ProjectBytes(positions, {100, 90, 0});
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kPositions);
}
BENCHMARK(BM_ProjectBytes)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
double StatusBytes(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() * 1024;
  }
  return 0;
}

// Lets the peak resident size start again from the present one.
void ResetPeakResident() {
  QFile clear("/proc/self/clear_refs");
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Until the event queue is empty: the list laid out and everything painted.
void UntilIdle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// A saved project of `count` positions whose current price (101.5) is not the one a
// start shows (90), as a trader's project is.
QString SavedProject(int count) {
  const QString path = bench::Sandbox().root() + QString("/saved%1.opr").arg(count);
  if (!QFile::exists(path)) {
    OptionPosition* cursor = nullptr;
    TDynaArrayOf<OptionPosition> positions(&cursor);
    bench::FillSamplePositions(positions, count);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(workbench::ProjectBytes(positions, {100, 101.5, 0})) < 0) {
      return QString();
    }
  }
  return path;
}

void BM_OpenToIdle(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const QString path = SavedProject(count);
  double rssAbove = 0;
  double peakAbove = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      const bench::StartedWorkbench started;
      UntilIdle();
      malloc_trim(0);
      const double empty = StatusBytes("VmRSS:");
      ResetPeakResident();
      state.ResumeTiming();
      if (!MainForm->openproject(path)) state.SkipWithError("the project did not open");
      UntilIdle();
      state.PauseTiming();
      rssAbove = StatusBytes("VmRSS:") - empty;
      peakAbove = StatusBytes("VmHWM:") - empty;
      if (MainForm->roduzura->count != static_cast<std::uint32_t>(count)) state.SkipWithError("positions missing");
    }
    malloc_trim(0);
    state.ResumeTiming();
  }
  state.counters["MiB_after"] = rssAbove / (1 << 20);
  state.counters["MiB_peak"] = peakAbove / (1 << 20);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OpenToIdle)->Arg(100000)->Arg(1000000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
