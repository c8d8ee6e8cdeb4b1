// The batch kernels at 4 lanes (AVX); built with the instruction set of that width.
#include <immintrin.h>
#include <sleef.h>

#include "pricing/kernels.h"

#define RZ_KERNEL_WIDTH avx
#define RZ_KERNEL_TABLE kAvxKernels
#define RZ_KERNEL_LANES 4

namespace pricing::detail::RZ_KERNEL_WIDTH {
namespace {

void ExpLanes(double* v, int n) {
  for (int i = 0; i < n; i += 4) _mm256_storeu_pd(v + i, Sleef_cinz_expd4_u10avx(_mm256_loadu_pd(v + i)));
}

void LogLanes(double* v, int n) {
  for (int i = 0; i < n; i += 4) _mm256_storeu_pd(v + i, Sleef_cinz_logd4_u10avx(_mm256_loadu_pd(v + i)));
}

}  // namespace
}  // namespace pricing::detail::RZ_KERNEL_WIDTH

#include "pricing/kernel_body.h"
