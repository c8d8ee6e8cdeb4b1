// A later start of Roduzura (its dictionary and settings written by a first start, which
// is not timed) against a Qt hello-with-text (bench/hello_with_text.cpp): each program
// started as a process of its own, from the start of the process to its window shown
// with nothing left to do, when the preloaded bench/idle_exit.cpp ends it. Wall time.
// On the offscreen platform (xcb:0) or on the X display of DISPLAY (xcb:1). The two
// programs start in turns, so both see the same load; per_hello is the program's time
// over the hello's in the same run, cpu_per_hello the same for the processor time the
// processes took (user and system), which a loaded machine disturbs less.
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

namespace {

constexpr int kIdleExitCode = 77;  // bench/idle_exit.cpp

// The processor time of the children that ended so far, in seconds (user and system).
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Seconds from the start of `program` to its idle window, wall time and the processor
// time the process took; a negative wall time when it did not end there.
struct Start {
  double wall;
  double cpu;
};
Start StartToIdle(const QString& program, bool xcb) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", xcb ? "xcb" : "offscreen");
  environment.insert("LD_PRELOAD", IDLE_EXIT_LIBRARY);
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  const double cpuBefore = ChildrenCpuSeconds();
  QElapsedTimer timer;
  timer.start();
  process.start(program, {});
  const bool ended = process.waitForFinished(60000);
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  const double cpu = ChildrenCpuSeconds() - cpuBefore;
  if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != kIdleExitCode) return {-1, 0};
  return {seconds, cpu};
}

bool PlatformMissing(benchmark::State& state) {
  if (state.range(0) == 0 || !qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  state.SkipWithError("no X display (DISPLAY is empty)");
  return true;
}

void BM_HelloWithText(benchmark::State& state) {
  if (PlatformMissing(state)) return;
  double cpu = 0;
  for (auto _ : state) {
    const Start start = StartToIdle(HELLO_PROGRAM, state.range(0) != 0);
    if (start.wall < 0) {
      state.SkipWithError("the hello program did not reach an idle window");
      break;
    }
    cpu += start.cpu;
    state.SetIterationTime(start.wall);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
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
  if (StartToIdle(RODUZURA_PROGRAM, xcb).wall < 0) state.SkipWithError("Roduzura did not reach an idle window");
  Start program{0, 0}, hello{0, 0};
  for (auto _ : state) {
    const Start helloStart = StartToIdle(HELLO_PROGRAM, xcb);
    const Start start = StartToIdle(RODUZURA_PROGRAM, xcb);
    if (helloStart.wall < 0 || start.wall < 0) {
      state.SkipWithError("a program did not reach an idle window");
      break;
    }
    hello = {hello.wall + helloStart.wall, hello.cpu + helloStart.cpu};
    program = {program.wall + start.wall, program.cpu + start.cpu};
    state.SetIterationTime(start.wall);
  }
  if (hello.wall > 0 && hello.cpu > 0) {
    state.counters["hello_ms"] = benchmark::Counter(hello.wall * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["per_hello"] = program.wall / hello.wall;
    state.counters["cpu_ms"] = benchmark::Counter(program.cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["cpu_per_hello"] = program.cpu / hello.cpu;
  }
}
BENCHMARK(BM_LaterStart)->ArgName("xcb")->Arg(0)->Arg(1)->UseManualTime()->MinTime(4.0)->Unit(benchmark::kMillisecond);

}  // namespace
