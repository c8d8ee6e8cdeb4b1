#include "pricing/elementary.h"

#include <emmintrin.h>
#include <sleef.h>

namespace pricing {

// One lane of the two-lane SSE2 function: the same bits as every other width, and
// several times faster than SLEEF's portable scalar build.
double Exp(double x) { return _mm_cvtsd_f64(Sleef_cinz_expd2_u10sse2(_mm_set1_pd(x))); }

double Log(double x) { return _mm_cvtsd_f64(Sleef_cinz_logd2_u10sse2(_mm_set1_pd(x))); }

}  // namespace pricing
