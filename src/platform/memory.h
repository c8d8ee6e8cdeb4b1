#pragma once
// Zero-filled memory blocks from the C heap, with the last error kept like the
// platform's own allocator does. A test can make the next allocations fail.
#include <cstdint>

namespace platform {

// A zero-filled block of `bytes` bytes, or nullptr when none can be had.
// A request of 0 bytes yields a valid 1-byte block.
void* AllocZeroBlock(std::uint32_t bytes);
void FreeBlock(void* block);

// Resizes `block` from `oldBytes` to `newBytes`, keeping the first
// min(old, new) bytes and zero-filling any new tail. On failure returns nullptr
// and leaves `block` as it was.
void* ResizeZeroBlock(void* block, std::uint32_t oldBytes, std::uint32_t newBytes);

// What a main block does first, before any thread, so that memory that runs short ends
// in the out-of-memory box and not in a crash:
// - every thread allocates from the process's one heap. The C library would give each
//   new thread a heap of its own, each reserving 64 MiB of address space, which a limited
//   address space (ulimit -v) cannot spare. The program's threads (drawing, the chart)
//   allocate next to nothing, so they lose no speed by sharing;
// - a reserve for the box is kept (KeepMessageReserve).
void PrepareForShortMemory();

// Memory kept for the box that says memory ran out: the failed allocation may have left
// the box none of its own, and Qt's windows do not survive a failed allocation (a box's
// window and icons take about a megabyte). FreeMessageReserve gives it back before such a
// box, KeepMessageReserve takes it again (when it can) after. Address space only: the
// reserve is never written, so it takes no memory of the machine's.
void KeepMessageReserve();
void FreeMessageReserve();

// The error code of the last failed allocation (errno's value), 0 when none failed yet.
std::uint32_t LastError();

// Test seam: the next `count` allocations or resizes fail with ENOMEM, after `spared` more
// have been served as usual.
void FailNextAllocations(int count = 1, int spared = 0);

}  // namespace platform
