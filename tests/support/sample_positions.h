#pragma once
// A project's worth of sample positions for the workbench's tests and benchmarks: calls
// and puts, bought and sold, some switched off, prices of both signs.
#include <cstdint>

#include "workbench/option_position.h"

namespace testsupport {

// Position i of the sample; `volatilityShift` is added to its volatility.
inline OptionPosition SamplePosition(int i, double volatilityShift = 0) {
  return OptionPosition{std::uint8_t(i % 7 == 0),
                        std::uint8_t(i % 2),
                        std::uint8_t(i % 3 != 0),
                        1 + i % 50,
                        80.0 + i % 40,
                        100.25,
                        (i % 2 ? 1 : -1) * (2.5 + i % 11),
                        20.0 + i % 30 + volatilityShift,
                        45000.5 + i % 100,
                        45100.75 + i % 200};
}

}  // namespace testsupport
