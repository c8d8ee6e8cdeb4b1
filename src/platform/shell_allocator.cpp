/*
 * Fails while a test-set count stays positive, using up one per call, and otherwise succeeds.
 */
#include "platform/shell_allocator.h"

namespace platform {
namespace {
int g_failures = 0;
}  // namespace

HRESULT SHGetMalloc() {
  if (g_failures > 0) {
    --g_failures;
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

void FailNextShellAllocator(int count) { g_failures = count; }

}  // namespace platform
