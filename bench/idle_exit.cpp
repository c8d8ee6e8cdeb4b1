// Preloaded into a program by bench/startup_bench.cpp: ends the process, with exit code
// kIdleExitCode and nothing torn down, the first time its event loop has nothing left to
// do while its windows are shown (every visible top-level window exposed, so painted).
#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

namespace {

constexpr int kIdleExitCode = 77;  // as bench/startup_bench.cpp expects it

void EndWhenIdle() {
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
    bool shown = false;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
      if (!window->isVisible()) continue;
      if (!window->isExposed()) return;
      shown = true;
    }
    if (shown) _exit(kIdleExitCode);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(EndWhenIdle)
