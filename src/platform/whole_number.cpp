/*
 * Parses a signed 32-bit whole number: leading spaces, a sign, a base prefix, then digits checked
 * against the base and summed in 64 bits, stopped as soon as the value passes the range.
 */
#include "platform/whole_number.h"

namespace platform {

namespace {

int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  // A lone "0" not followed by x or X stays a decimal digit; "-$10" gives -16.
  if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Empty text, or text that ends after its sign or prefix ("-", "0x"), gives nothing.
  if (i >= text.size()) return std::nullopt;
  // One past the largest magnitude: -2147483648 is in range, 2147483648 is not.
  constexpr std::int64_t kLimit = std::int64_t(1) << 31;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit < 0 || digit >= base) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checked after every digit, so at most 2^31 * 16 + 15 is ever held.
    if (magnitude > kLimit) return std::nullopt;
  }
  if (!negative && magnitude == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace platform
