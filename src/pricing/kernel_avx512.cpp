// The batch kernels at 8 lanes (AVX-512); built with the instruction set of that width.
#include <immintrin.h>
#include <sleef.h>

#include "pricing/kernels.h"

#define RZ_KERNEL_WIDTH avx512
#define RZ_KERNEL_TABLE kAvx512Kernels
#define RZ_KERNEL_LANES 8

namespace pricing::detail::RZ_KERNEL_WIDTH {
namespace {

void ExpLanes(double* v, int n) {
  for (int i = 0; i < n; i += 8) _mm512_storeu_pd(v + i, Sleef_cinz_expd8_u10avx512fnofma(_mm512_loadu_pd(v + i)));
}

void LogLanes(double* v, int n) {
  for (int i = 0; i < n; i += 8) _mm512_storeu_pd(v + i, Sleef_cinz_logd8_u10avx512fnofma(_mm512_loadu_pd(v + i)));
}

}  // namespace
}  // namespace pricing::detail::RZ_KERNEL_WIDTH

#include "pricing/kernel_body.h"
