#include "platform/parallel_blocks.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <vector>

namespace platform {
namespace {

constexpr int kStartWait = 2000;  // ms; a thread the system would not start is not waited for longer
// A block's own arrays take about 10 KiB; a small stack lets the threads start where the
// address space is short.
constexpr uint kHelperStack = 128 * 1024;

// The helpers each run one task of the pool for as long as the program runs: a task
// started per call would cost the pool an allocation or two every time.
class Team {
 public:
  Team() {
    pool_.setExpiryTimeout(-1);
    pool_.setStackSize(kHelperStack);
  }
  Team(const Team&) = delete;
  Team& operator=(const Team&) = delete;

  // At the program's start: nothing waits for the threads to run.
  void Start(int helpers) {
    QMutexLocker lock(&mutex_);
    StartHelpers(helpers, lock, false);
  }

  void Run(std::size_t count, BlockWork work, void* context, int helpers) {
    QMutexLocker lock(&mutex_);
    StartHelpers(helpers, lock, true);
    work_ = work;
    context_ = context;
    count_ = count;
    next_ = 0;
    allowed_ = helpers;
    wake_.wakeAll();
    while (next_ < count_) RunNext(lock);
    while (running_ > 0) done_.wait(&mutex_);
    count_ = next_ = 0;
  }

 private:
  class Helper final : public QRunnable {
   public:
    Helper(Team& team, int index) : team_(team), index_(index) { setAutoDelete(false); }
    void run() override { team_.Serve(index_); }

   private:
    Team& team_;
    int index_;
  };

  // Blocks are taken under the lock and run outside it.
  void RunNext(QMutexLocker<QMutex>& lock) {
    const std::size_t block = next_++;
    ++running_;
    const BlockWork work = work_;
    void* const context = context_;
    lock.unlock();
    work(context, block);
    lock.relock();
    if (--running_ == 0 && next_ >= count_) done_.wakeAll();
  }

  void Serve(int index) {
    QMutexLocker lock(&mutex_);
    ++ready_;
    done_.wakeAll();
    for (;;) {
      if (index < allowed_ && next_ < count_) {
        RunNext(lock);
      } else {
        wake_.wait(&mutex_);
      }
    }
  }

  // Starts the helpers that are missing; with `wait`, waits until they run, so that what
  // their threads allocate to start is allocated before the first call returns. Without
  // memory or threads for more helpers the calling thread does their share; it never
  // waits on a helper for a block.
  void StartHelpers(int wanted, QMutexLocker<QMutex>& lock, bool wait) {
    if (static_cast<int>(helpers_.size()) >= wanted) return;
    try {
      while (static_cast<int>(helpers_.size()) < wanted) {
        helpers_.push_back(std::make_unique<Helper>(*this, static_cast<int>(helpers_.size())));
        pool_.setMaxThreadCount(static_cast<int>(helpers_.size()));
        pool_.start(helpers_.back().get());
      }
    } catch (const std::bad_alloc&) {
    }
    if (!wait) return;
    const QDeadlineTimer deadline(kStartWait);
    while (ready_ < static_cast<int>(helpers_.size()) && done_.wait(lock.mutex(), deadline)) {
    }
  }

  std::vector<std::unique_ptr<Helper>> helpers_;  // outlives the pool's threads
  QThreadPool pool_;
  QMutex mutex_;
  QWaitCondition wake_, done_;
  BlockWork work_ = nullptr;
  void* context_ = nullptr;
  std::size_t count_ = 0, next_ = 0;
  int running_ = 0;
  int ready_ = 0;    // helpers that have started
  int allowed_ = 0;  // helpers with a lower index take part in this call
};

std::atomic<int> g_threads{0};  // 0: one per core
std::atomic<bool> g_busy{false};

// Never destroyed: a helper the system would not start (no memory for its stack) stays
// counted by the pool, and waiting for the helpers at the program's end would wait for ever.
// The helpers wait for work when the program ends, and end with it.
Team& TheTeam() {
  static Team* const team = new Team;
  return *team;
}

}  // namespace

int BlockThreads() {
  const int chosen = g_threads.load();
  return chosen > 0 ? chosen : std::max(1, QThread::idealThreadCount());
}

void UseBlockThreads(int threads) { g_threads = std::max(0, threads); }

void RunBlocks(std::size_t count, BlockWork work, void* context) {
  const int helpers = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(BlockThreads()))) - 1;
  if (helpers <= 0 || g_busy.exchange(true)) {
    for (std::size_t block = 0; block < count; ++block) work(context, block);
    return;
  }
  TheTeam().Run(count, work, context, helpers);
  g_busy = false;
}

void StartBlockThreads() {
  if (BlockThreads() <= 1 || g_busy.exchange(true)) return;
  TheTeam().Start(BlockThreads() - 1);
  g_busy = false;
}

}  // namespace platform
