#pragma once
// The display dates the first and last date buttons set: over all positions, switched-off
// ones included, the earliest purchase date and the latest expiry date, date and time as
// stored (a later position replaces the one found only when strictly earlier or later).
// None without positions.
#include <optional>
#include <span>

#include "platform/datetime.h"
#include "workbench/option_position.h"

namespace workbench {

std::optional<platform::TDateTime> EarliestPurchase(std::span<const OptionPosition> positions);
std::optional<platform::TDateTime> LatestExpiry(std::span<const OptionPosition> positions);

}  // namespace workbench
