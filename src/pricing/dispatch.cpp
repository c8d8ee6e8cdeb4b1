#include "pricing/kernels.h"
#include "pricing/vector_lanes.h"

namespace pricing::detail {

extern const Kernels kSse2Kernels;
extern const Kernels kAvxKernels;
extern const Kernels kAvx512Kernels;

namespace {

// The table for `lanes`, or none when this processor (and its operating system, which
// must save the wider registers) cannot run it.
const Kernels* KernelsFor(int lanes) {
  __builtin_cpu_init();
  switch (lanes) {
    case 2:
      return &kSse2Kernels;
    case 4:
      return __builtin_cpu_supports("avx") ? &kAvxKernels : nullptr;
    case 8:
      return __builtin_cpu_supports("avx512f") ? &kAvx512Kernels : nullptr;
    default:
      return nullptr;
  }
}

const Kernels* Widest() {
  if (const Kernels* kernels = KernelsFor(8)) return kernels;
  if (const Kernels* kernels = KernelsFor(4)) return kernels;
  return &kSse2Kernels;
}

const Kernels*& Active() {
  static const Kernels* active = Widest();
  return active;
}

}  // namespace

const Kernels& ActiveKernels() { return *Active(); }

}  // namespace pricing::detail

namespace pricing {

int VectorLanes() { return detail::ActiveKernels().lanes; }

bool UseVectorLanes(int lanes) {
  const detail::Kernels* kernels = detail::KernelsFor(lanes);
  if (kernels == nullptr) return false;
  detail::Active() = kernels;
  return true;
}

}  // namespace pricing
