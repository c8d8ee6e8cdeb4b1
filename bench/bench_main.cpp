// Entry point of every benchmark program: the tests' sandbox (a private HOME, XDG
// folders and machine folder for the whole run) and a Qt application, as the tests
// have them. Programs that draw or show windows (RZ_BENCH_GUI) get a QApplication
// on the offscreen platform with the Qt defaults of the platform's services.
#include <benchmark/benchmark.h>

#include "bench_sandbox.h"
#include "platform/memory.h"
#ifdef RZ_BENCH_GUI
#include <QApplication>

#include "platform/qt/qt_defaults.h"
#else
#include <QCoreApplication>
#endif

namespace {
testsupport::Sandbox* g_sandbox = nullptr;
}  // namespace

const testsupport::Sandbox& bench::Sandbox() { return *g_sandbox; }

int main(int argc, char** argv) {
  platform::PrepareForShortMemory();  // as the program has it
  testsupport::Sandbox sandbox;
  g_sandbox = &sandbox;
#ifdef RZ_BENCH_GUI
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::qt::InstallQtDefaults();
#else
  QCoreApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
