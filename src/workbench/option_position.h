#pragma once
// One option position of a project, the record the main window's container holds.
#include <cstdint>

#include "platform/datetime.h"

struct OptionPosition {
  std::uint8_t deactivated;  // switched off: listed, but neither valued nor counted
  std::uint8_t islong;       // bought when non-zero, sold otherwise
  std::uint8_t iscall;       // call when non-zero, put otherwise
  std::int32_t quantity;
  double strike;
  double underlying;  // price of the underlying at purchase
  double price;       // per option; negative for a sold position
  double volatility;  // implied, in percent
  platform::TDateTime purchasedate;
  platform::TDateTime expirydate;
};
