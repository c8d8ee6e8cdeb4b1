#include "platform/memory.h"

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {
int g_failures = 0;
std::uint32_t g_lastError = 0;
}  // namespace

void* AllocZeroBlock(std::uint32_t bytes) {
  if (g_failures > 0) {
    --g_failures;
    g_lastError = ENOMEM;
    return nullptr;
  }
  void* block = std::calloc(bytes == 0 ? 1 : bytes, 1);
  if (block == nullptr) {
    g_lastError = static_cast<std::uint32_t>(errno != 0 ? errno : ENOMEM);
  }
  return block;
}

void FreeBlock(void* block) { std::free(block); }

std::uint32_t LastError() { return g_lastError; }

void FailNextAllocations(int count) { g_failures = count; }

}  // namespace platform
