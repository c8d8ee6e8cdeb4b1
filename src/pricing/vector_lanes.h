#pragma once
// Which vector width the batch paths run at. The widest the processor offers is
// chosen once: 8 lanes (AVX-512), 4 (AVX) or 2 (SSE2, every x86-64 processor).
// Every width gives the same bits; tests and benchmarks compare them.

namespace pricing {

int VectorLanes();

// Runs the batch paths at `lanes` (2, 4 or 8) from now on; false, and no change,
// when this processor cannot. Not for use while another thread prices.
bool UseVectorLanes(int lanes);

}  // namespace pricing
