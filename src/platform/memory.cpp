#include "platform/memory.h"

#include <malloc.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {
int g_spared = 0;
int g_failures = 0;
std::uint32_t g_lastError = 0;

// The test seam's decision for this allocation.
bool FailsByRequest() {
  if (g_spared > 0) {
    --g_spared;
    return false;
  }
  if (g_failures == 0) return false;
  --g_failures;
  g_lastError = ENOMEM;
  return true;
}
}  // namespace

void* AllocZeroBlock(std::uint32_t bytes) {
  if (FailsByRequest()) return nullptr;
  void* block = std::calloc(bytes == 0 ? 1 : bytes, 1);
  if (block == nullptr) {
    g_lastError = static_cast<std::uint32_t>(errno != 0 ? errno : ENOMEM);
  }
  return block;
}

void FreeBlock(void* block) { std::free(block); }

void* ResizeZeroBlock(void* block, std::uint32_t oldBytes, std::uint32_t newBytes) {
  if (FailsByRequest()) return nullptr;
  // realloc can often move large blocks by remapping pages instead of copying them.
  void* resized = std::realloc(block, newBytes == 0 ? 1 : newBytes);
  if (resized == nullptr) {
    g_lastError = static_cast<std::uint32_t>(errno != 0 ? errno : ENOMEM);
    return nullptr;
  }
  if (newBytes > oldBytes) std::memset(static_cast<char*>(resized) + oldBytes, 0, newBytes - oldBytes);
  return resized;
}

void UseOneHeap() { mallopt(M_ARENA_MAX, 1); }

std::uint32_t LastError() { return g_lastError; }

void FailNextAllocations(int count, int spared) {
  g_failures = count;
  g_spared = count > 0 ? spared : 0;
}

}  // namespace platform
