#pragma once
// One option position of a project, the record the main window's container holds.
// Its fields are listed again by the project file's record, the position list's
// columns and the option dialog's exchange; each of those checks its list against
// kPositionFields, which is checked against the record here.
#include <cstddef>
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

inline constexpr std::size_t kPositionFields = 10;

namespace option_position_detail {

struct AnyField {
  template <class T>
  constexpr operator T() const {
    return T{};
  }
};

// How many initialisers the record takes: its number of fields.
template <class... Fields>
constexpr std::size_t FieldCount() {
  if constexpr (requires { OptionPosition{Fields{}..., AnyField{}}; }) {
    return FieldCount<Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

}  // namespace option_position_detail

static_assert(option_position_detail::FieldCount() == kPositionFields,
              "a new field of the record goes into every list");
