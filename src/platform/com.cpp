/*
 * Counts each thread's nesting of CoInitialize calls; CoUninitialize never takes the count below
 * zero.
 */
#include "platform/com.h"

namespace platform {
namespace {
thread_local int t_comDepth = 0;
}  // namespace

HRESULT CoInitialize() { return t_comDepth++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  if (t_comDepth > 0) --t_comDepth;
}

}  // namespace platform
