#pragma once
// Zero-filled memory blocks from the C heap, with the last error kept like the
// platform's own allocator does. A test can make the next allocations fail.
#include <cstdint>

namespace platform {

// A zero-filled block of `bytes` bytes, or nullptr when none can be had.
// A request of 0 bytes yields a valid 1-byte block.
void* AllocZeroBlock(std::uint32_t bytes);
void FreeBlock(void* block);

// The error code of the last failed allocation (errno's value), 0 when none failed yet.
std::uint32_t LastError();

// Test seam: the next `count` calls of AllocZeroBlock fail with ENOMEM.
void FailNextAllocations(int count = 1);

}  // namespace platform
