#pragma once
// COM for the calling thread. There is no COM here: the calls keep their place in the
// programs and count their nesting like the platform's own.
#include <cstdint>

namespace platform {

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000EU);

// S_OK the first time, S_FALSE while already initialised.
HRESULT CoInitialize();
void CoUninitialize();

}  // namespace platform
