#include <QSemaphore>
#include <QThreadPool>
#include <memory>

#include "platform/qt/qt_defaults.h"

namespace platform::qt {
namespace {

constexpr uint kDrawingStack = 512 * 1024;  // a fill's buffers take a few dozen KiB
constexpr int kStartWait = 2000;            // ms; a thread the system would not start is not waited for longer

}  // namespace

int StartDrawingThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setStackSize(kDrawingStack);
  pool->setExpiryTimeout(-1);
  // Each task holds its thread until all have one, so that every thread is started.
  struct Gate {
    QSemaphore started, go;
  };
  const auto gate = std::make_shared<Gate>();
  const int threads = pool->maxThreadCount();
  for (int i = 0; i < threads; ++i) {
    pool->start([gate] {
      gate->started.release();
      gate->go.acquire();
    });
  }
  int running = 0;
  while (running < threads && gate->started.tryAcquire(1, kStartWait)) ++running;
  gate->go.release(threads);
  return running;
}

}  // namespace platform::qt
