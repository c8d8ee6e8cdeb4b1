// The batch kernels at 2 lanes (SSE2, every x86-64 processor); built with the instruction set of that width.
#include <immintrin.h>
#include <sleef.h>

#include "pricing/kernels.h"

#define RZ_KERNEL_WIDTH sse2
#define RZ_KERNEL_TABLE kSse2Kernels
#define RZ_KERNEL_LANES 2

namespace pricing::detail::RZ_KERNEL_WIDTH {
namespace {

void ExpLanes(double* v, int n) {
  for (int i = 0; i < n; i += 2) _mm_storeu_pd(v + i, Sleef_cinz_expd2_u10sse2(_mm_loadu_pd(v + i)));
}

void LogLanes(double* v, int n) {
  for (int i = 0; i < n; i += 2) _mm_storeu_pd(v + i, Sleef_cinz_logd2_u10sse2(_mm_loadu_pd(v + i)));
}

}  // namespace
}  // namespace pricing::detail::RZ_KERNEL_WIDTH

#include "pricing/kernel_body.h"
