#include "platform/parallel_blocks.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <set>
#include <vector>

namespace {

TEST(RunBlocks, RunsEveryBlockOnceAtEveryThreadCount) {
  for (const int threads : {1, 2, 3, 8, 13}) {
    platform::UseBlockThreads(threads);
    if (threads == 3) platform::StartBlockThreads();  // started before the first call
    EXPECT_EQ(platform::BlockThreads(), threads);
    for (const std::size_t count : {0, 1, 2, 7, 300}) {
      std::vector<std::atomic<int>> runs(count);
      auto work = [&](std::size_t block) { ++runs[block]; };
      platform::RunBlocks(count, work);
      int wrong = 0;
      for (const std::atomic<int>& r : runs) wrong += r != 1;
      EXPECT_EQ(wrong, 0) << count << " blocks on " << threads << " threads";
    }
  }
  platform::UseBlockThreads(0);
  EXPECT_EQ(platform::BlockThreads(), QThread::idealThreadCount());
}

TEST(RunBlocks, OneThreadOrACallFromInsideABlockStaysOnItsThread) {
  const QThread* const caller = QThread::currentThread();
  platform::UseBlockThreads(1);
  int elsewhere = 0;
  auto here = [&](std::size_t) { elsewhere += QThread::currentThread() != caller; };
  platform::RunBlocks(50, here);
  EXPECT_EQ(elsewhere, 0);

  platform::UseBlockThreads(4);
  std::atomic<int> inner{0}, mixed{0};
  auto outer = [&](std::size_t) {
    const QThread* const self = QThread::currentThread();
    auto nested = [&](std::size_t) {
      ++inner;
      if (QThread::currentThread() != self) ++mixed;
    };
    platform::RunBlocks(3, nested);
  };
  platform::RunBlocks(20, outer);
  EXPECT_EQ(inner, 60);
  EXPECT_EQ(mixed, 0);
  platform::UseBlockThreads(0);
}

}  // namespace
