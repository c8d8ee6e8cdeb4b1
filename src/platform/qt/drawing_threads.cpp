#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {
namespace {

constexpr uint kDrawingStack = 512 * 1024;  // a fill's buffers take a few dozen KiB
constexpr int kStartWait = 2000;            // ms; a thread the system would not start is not waited for longer

struct Gate {
  int threads = 0;
  std::atomic<int> running{0};
  QSemaphore started, go;
};
std::shared_ptr<Gate> g_gate;  // of the last start, until it was waited for

// Holds the thread until every task of the start has one; the last one lets the others go.
void Hold(Gate& gate) {
  gate.started.release();
  if (++gate.running == gate.threads) {
    gate.go.release(gate.threads - 1);
  } else {
    gate.go.tryAcquire(1, kStartWait);
  }
}

}  // namespace

void StartDrawingThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setStackSize(kDrawingStack);
  pool->setExpiryTimeout(-1);
  // Each task holds its thread until all have one, so that every start makes a thread of
  // its own (the pool makes it in start). The first thread starts the others: the calling
  // thread makes one thread, not all of them.
  const auto gate = std::make_shared<Gate>();
  gate->threads = pool->maxThreadCount();
  pool->start([gate, pool] {
    for (int i = 1; i < gate->threads; ++i) pool->start([gate] { Hold(*gate); });
    Hold(*gate);
  });
  g_gate = gate;
}

int WaitForDrawingThreads() {
  const std::shared_ptr<Gate> gate = std::move(g_gate);
  if (gate == nullptr) return QThreadPool::globalInstance()->maxThreadCount();
  int running = 0;
  while (running < gate->threads && gate->started.tryAcquire(1, kStartWait)) ++running;
  return running;
}

}  // namespace platform::qt
