// A later start of Roduzura (its dictionary and settings written by a first start, which
// is not timed) against a Qt hello-with-text (bench/hello_with_text.cpp): each program
// started as a process of its own, from the start of the process to its window shown
// with nothing left to do, when the preloaded bench/idle_exit.cpp ends it. Wall time.
// On the offscreen platform (xcb:0) or on the X display of DISPLAY (xcb:1). The two
// programs start in turns, so both see the same load; per_hello is the program's time
// over the hello's in the same run.
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int kIdleExitCode = 77;  // bench/idle_exit.cpp

// Seconds from the start of `program` to its idle window; a negative value when it did
// not end there.
double StartToIdle(const QString& program, bool xcb) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", xcb ? "xcb" : "offscreen");
  environment.insert("LD_PRELOAD", IDLE_EXIT_LIBRARY);
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  process.start(program, {});
  const bool ended = process.waitForFinished(60000);
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != kIdleExitCode) return -1;
  return seconds;
}

bool PlatformMissing(benchmark::State& state) {
  if (state.range(0) == 0 || !qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  state.SkipWithError("no X display (DISPLAY is empty)");
  return true;
}

void BM_HelloWithText(benchmark::State& state) {
  if (PlatformMissing(state)) return;
  for (auto _ : state) {
    const double seconds = StartToIdle(HELLO_PROGRAM, state.range(0) != 0);
    if (seconds < 0) {
      state.SkipWithError("the hello program did not reach an idle window");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_HelloWithText)
    ->ArgName("xcb")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

void BM_LaterStart(benchmark::State& state) {
  if (PlatformMissing(state)) return;
  const bool xcb = state.range(0) != 0;
  if (StartToIdle(RODUZURA_PROGRAM, xcb) < 0) state.SkipWithError("Roduzura did not reach an idle window");
  double program = 0, hello = 0;
  for (auto _ : state) {
    const double helloSeconds = StartToIdle(HELLO_PROGRAM, xcb);
    const double seconds = StartToIdle(RODUZURA_PROGRAM, xcb);
    if (helloSeconds < 0 || seconds < 0) {
      state.SkipWithError("a program did not reach an idle window");
      break;
    }
    hello += helloSeconds;
    program += seconds;
    state.SetIterationTime(seconds);
  }
  if (hello > 0) {
    state.counters["hello_ms"] = benchmark::Counter(hello * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["per_hello"] = program / hello;
  }
}
BENCHMARK(BM_LaterStart)->ArgName("xcb")->Arg(0)->Arg(1)->UseManualTime()->MinTime(4.0)->Unit(benchmark::kMillisecond);

}  // namespace
