#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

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

namespace {
constexpr std::size_t kMessageReserve = 4 << 20;
void* g_reserve = nullptr;
}  // namespace

void PrepareForShortMemory() {
  mallopt(M_ARENA_MAX, 1);
  KeepMessageReserve();
}

void KeepMessageReserve() {
  if (g_reserve != nullptr) return;
  // A mapping no one may touch: it holds address space, and no memory of the machine's.
  void* block = mmap(nullptr, kMessageReserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (block != MAP_FAILED) g_reserve = block;
}

void FreeMessageReserve() {
  if (g_reserve != nullptr) munmap(g_reserve, kMessageReserve);
  g_reserve = nullptr;
}

std::uint32_t LastError() { return g_lastError; }

void FailNextAllocations(int count, int spared) {
  g_failures = count;
  g_spared = count > 0 ? spared : 0;
}

}  // namespace platform
