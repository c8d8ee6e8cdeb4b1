#pragma once
// Stand-in for the shell's memory allocator (SHGetMalloc). Nothing needs obtaining
// here, so it always succeeds, unless a test makes the next requests fail.
#include "platform/com.h"

namespace platform {

// S_OK, or E_OUTOFMEMORY for a request that a test made fail.
HRESULT SHGetMalloc();

// Test seam: the next `count` calls of SHGetMalloc fail.
void FailNextShellAllocator(int count = 1);

}  // namespace platform
