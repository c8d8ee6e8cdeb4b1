// The batch kernels at 2 lanes (SSE2, every x86-64 processor); built with the instruction set of that width.
#include <immintrin.h>
#include <sleef.h>

#define RZ_KERNEL_WIDTH sse2
#define RZ_KERNEL_TABLE kSse2Kernels
#define RZ_KERNEL_LANES 2
#define RZ_KERNEL_LOAD _mm_loadu_pd
#define RZ_KERNEL_STORE _mm_storeu_pd
#define RZ_KERNEL_EXP Sleef_cinz_expd2_u10sse2
#define RZ_KERNEL_LOG Sleef_cinz_logd2_u10sse2

#include "pricing/kernel_body.h"
