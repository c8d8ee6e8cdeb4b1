#pragma once
// Independent blocks of work spread over the cores: the calling thread and helper
// threads of a Qt thread pool take the blocks one by one until none is left. The helpers
// are started once (StartBlockThreads, or the first call that needs them) and then wait
// for the next call, so a call allocates nothing (a repaint on every mouse move must not).
#include <cstddef>

namespace platform {

using BlockWork = void (*)(void* context, std::size_t block);

// Runs work(context, block) once for every block in [0, count) and returns when all
// have run. Which thread runs which block is not fixed: the blocks must not depend on
// each other, and work must not throw. A call made while another runs (from inside a
// block, say) runs its blocks on its own thread.
void RunBlocks(std::size_t count, BlockWork work, void* context);

template <typename Work>
void RunBlocks(std::size_t count, Work& work) {
  RunBlocks(
      count, [](void* context, std::size_t block) { (*static_cast<Work*>(context))(block); }, &work);
}

// Starts the helper threads now, not at the first call that needs them, and returns
// without waiting for them: the program's main block calls it, since a thread started
// later, when memory runs short, may find none for its stack or its start. (A first call
// that starts them waits until they run, at most 2 s.)
void StartBlockThreads();

// The threads RunBlocks uses, the calling one included: one per core, unless a test
// chose another number (1 runs every block on the calling thread; 0 goes back to one
// per core).
int BlockThreads();
void UseBlockThreads(int threads);

}  // namespace platform
