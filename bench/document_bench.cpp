// Opening and saving a project of 100000 positions through the main window's
// openproject and writeproject (file, reader or writer, the three fields), and the
// reader and writer alone over bytes in memory.
#include <benchmark/benchmark.h>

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

}  // namespace
