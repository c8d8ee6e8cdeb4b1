#include "platform/parallel_blocks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QThread>
#include <atomic>
#include <cstdlib>
#include <set>
#include <vector>

#include "address_space_limit.h"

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

// Helpers the system would not start, for want of memory for their stacks: the blocks
// still all run, on the calling thread, and the program still ends.
TEST(RunBlocks, HelpersThatNeverStartedNeitherLoseBlocksNorHoldTheExit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, no helpers yet
  EXPECT_EXIT(
      {
        alarm(30);  // an exit that waits for ever dies by SIGALRM
        platform::UseBlockThreads(8);
        {
          const testsupport::AddressSpaceLimit limit(0);
          platform::StartBlockThreads();
        }
        std::atomic<int> runs{0};
        auto work = [&](std::size_t) { ++runs; };
        platform::RunBlocks(100, work);
        std::exit(runs == 100 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
