// Opening and saving a project of 100000 positions through the main window's
// openproject and writeproject (file, reader or writer, the three fields), and the
// reader and writer alone over bytes in memory.
#include <benchmark/benchmark.h>

#include "bench_sandbox.h"
#include "translation/dictionary.h"
#include "vcl/application.h"
#include "workbench/main_form.h"
#include "workbench/project_file.h"
#include "workbench/windows.h"

namespace {

constexpr int kPositions = 100000;

void Fill(TDynaArrayOf<OptionPosition>& positions) {
  positions.Clear();
  for (int i = 0; i < kPositions; ++i) {
    *positions.Add() = OptionPosition{std::uint8_t(i % 7 == 0),
                                      std::uint8_t(i % 2),
                                      std::uint8_t(i % 3 != 0),
                                      1 + i % 50,
                                      80.0 + i % 40,
                                      100.25,
                                      (i % 2 ? 1 : -1) * (2.5 + i % 11),
                                      20.0 + i % 30,
                                      45000.5 + i % 100,
                                      45100.75 + i % 200};
  }
}

// A started main window with the positions, saved once as the benchmark's file.
class Window {
 public:
  Window() {
    workbench::CreateWindows(application_);
    MainForm->commandline = {"language", "0"};
    MainForm->Show();
    Fill(*MainForm->roduzura);
  }
  ~Window() {
    MainForm->changed = false;
    MainForm->Close();
    translation::FreeDictionary();
  }
  static QString Path() { return bench::Sandbox().root() + "/bench.opr"; }

 private:
  vcl::TApplication application_;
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
  Fill(positions);
  const QByteArray bytes = workbench::ProjectBytes(positions, {100, 90, 0});
  for (auto _ : state) benchmark::DoNotOptimize(workbench::ReadProject(bytes, positions));
  state.SetItemsProcessed(state.iterations() * kPositions);
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadProjectBytes)->Unit(benchmark::kMillisecond);

void BM_ProjectBytes(benchmark::State& state) {
  OptionPosition* aoption = nullptr;
  TDynaArrayOf<OptionPosition> positions(&aoption);
  Fill(positions);
  for (auto _ : state) {
    const QByteArray bytes = workbench::ProjectBytes(positions, {100, 90, 0});
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kPositions);
}
BENCHMARK(BM_ProjectBytes)->Unit(benchmark::kMillisecond);

}  // namespace
