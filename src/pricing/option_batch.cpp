/*
 * Sends each batch pricing call to the kernel table chosen for this processor.
 */
#include "pricing/option_batch.h"

#include "pricing/kernels.h"

namespace pricing {

void PriceOptions(std::size_t count, const OptionArrays& in, double* out) {
  detail::ActiveKernels().priceOptions(count, in, out);
}

}  // namespace pricing
