#pragma once
// Whole numbers in the text form the programs accept wherever a count or an index is
// typed or stored as text: leading blanks, an optional sign, then decimal digits, or
// hexadecimal ones after "$", "x", "X", "0x" or "0X", and nothing else.
#include <QStringView>
#include <cstdint>
#include <optional>

namespace platform {

// The number, or nothing when the text has another form or the value lies outside
// the signed 32-bit range.
std::optional<std::int32_t> ParseWholeNumber(QStringView text);

}  // namespace platform
