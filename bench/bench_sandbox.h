#pragma once
// The sandbox that the benchmark programs' entry point (bench_main.cpp) sets up.
#include "sandbox.h"

namespace bench {

const testsupport::Sandbox& Sandbox();

}  // namespace bench
