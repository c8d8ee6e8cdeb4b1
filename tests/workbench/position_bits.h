#pragma once
// The fields of a position as bits, so -0, NaN payloads and flag bytes compare exactly.
#include <QtGlobal>

#include <bit>
#include <vector>

#include "workbench/option_position.h"

namespace testsupport {

inline std::vector<quint64> Bits(const OptionPosition& p) {
  return {p.deactivated,
          p.islong,
          p.iscall,
          std::bit_cast<quint32>(p.quantity),
          std::bit_cast<quint64>(p.strike),
          std::bit_cast<quint64>(p.underlying),
          std::bit_cast<quint64>(p.price),
          std::bit_cast<quint64>(p.volatility),
          std::bit_cast<quint64>(p.purchasedate),
          std::bit_cast<quint64>(p.expirydate)};
}

}  // namespace testsupport
