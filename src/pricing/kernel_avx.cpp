// The batch kernels at 4 lanes (AVX); built with the instruction set of that width.
#include <immintrin.h>
#include <sleef.h>

#define RZ_KERNEL_WIDTH avx
#define RZ_KERNEL_TABLE kAvxKernels
#define RZ_KERNEL_LANES 4
#define RZ_KERNEL_LOAD _mm256_loadu_pd
#define RZ_KERNEL_STORE _mm256_storeu_pd
#define RZ_KERNEL_EXP Sleef_cinz_expd4_u10avx
#define RZ_KERNEL_LOG Sleef_cinz_logd4_u10avx

#include "pricing/kernel_body.h"
