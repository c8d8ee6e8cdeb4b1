// The batch kernels at 8 lanes (AVX-512); built with the instruction set of that width.
#include <immintrin.h>
#include <sleef.h>

#define RZ_KERNEL_WIDTH avx512
#define RZ_KERNEL_TABLE kAvx512Kernels
#define RZ_KERNEL_LANES 8
#define RZ_KERNEL_FMA
#define RZ_KERNEL_LOAD _mm512_loadu_pd
#define RZ_KERNEL_STORE _mm512_storeu_pd
#define RZ_KERNEL_EXP Sleef_cinz_expd8_u10avx512fnofma
#define RZ_KERNEL_LOG Sleef_cinz_logd8_u10avx512fnofma

#include "pricing/kernel_body.h"
