// What a start of Roduzura costs: the four windows created and the main window's
// first showing, in German, and in another language with the dictionary empty
// (every window text is added and the file rewritten once per text) or full.
#include <benchmark/benchmark.h>
#include <QFile>

#include "bench_sandbox.h"
#include "translation/dictionary.h"
#include "vcl/application.h"
#include "workbench/windows/main_form.h"
#include "workbench/windows/windows.h"

namespace {

QString DictionaryPath() { return bench::Sandbox().dataHome() + "/Velmora/Kestrune/translate.dat"; }

void StartOnce(const QStringList& arguments) {
  vcl::TApplication application;
  workbench::CreateWindows(application);
  MainForm->commandline = arguments;
  MainForm->Show();
  benchmark::DoNotOptimize(MainForm->Caption());
  MainForm->Close();
}

void BM_StartGerman(benchmark::State& state) {
  StartOnce({"language", "0"});  // the messages are in the dictionary from here on
  for (auto _ : state) StartOnce({"language", "0"});
  translation::FreeDictionary();
}
BENCHMARK(BM_StartGerman)->Unit(benchmark::kMillisecond);

void BM_FirstForeignStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(DictionaryPath());
    state.ResumeTiming();
    StartOnce({"language", "1"});
  }
  translation::FreeDictionary();
}
BENCHMARK(BM_FirstForeignStart)->Unit(benchmark::kMillisecond);

void BM_LaterForeignStart(benchmark::State& state) {
  StartOnce({"language", "1"});  // every window text is in the dictionary from here on
  for (auto _ : state) StartOnce({"language", "1"});
  translation::FreeDictionary();
}
BENCHMARK(BM_LaterForeignStart)->Unit(benchmark::kMillisecond);

}  // namespace
