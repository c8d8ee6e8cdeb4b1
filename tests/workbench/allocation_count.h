#pragma once
// Counts the allocations through operator new in this test program, for tests that hold
// code to allocating nothing once its storage is in place.
#include <cstddef>

namespace workbenchtest {

std::size_t AllocationCount();

}  // namespace workbenchtest
