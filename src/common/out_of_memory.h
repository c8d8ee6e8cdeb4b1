#pragma once
// The fixed English box of memory that could not be had (error icon, no caption):
// "Error <kind> while trying to allocate <bytes> bytes of RAM. Not enough memory."
// and `tail` right after it. Kind 1 is a new block, 2 a larger one (the tail is the
// system's last error code), 3 a smaller one. The box's reserve of address space
// (platform/memory.h) is given back while it is shown and taken again after.
#include <QString>
#include <cstdint>

namespace common {

void ShowAllocationError(int kind, std::uint64_t bytes, const QString& tail = {});

// A new block of `bytes` that could not be had: the box of kind 1.
inline void ShowOutOfMemory(std::uint64_t bytes) { ShowAllocationError(1, bytes); }

}  // namespace common
