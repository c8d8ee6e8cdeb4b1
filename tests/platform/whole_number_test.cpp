// The whole-number text form shared by the install description's count and the
// command line's language number.
#include <gtest/gtest.h>

#include <QString>

#include "platform/whole_number.h"

namespace {

// Only spaces may lead (a tab fails), then one optional sign, then digits: decimal, where leading
// zeros stay decimal ("012" is 12), or hexadecimal after $, x or 0x in either case. The value must
// fit a signed 32-bit int, so "$80000000" (2147483648) is refused, not wrapped to a negative.
TEST(WholeNumber, AcceptsBlanksSignDecimalAndHexadecimalWithNothingAfter) {
  const struct {
    const char* text;
    // Empty where the text must be refused; nothing may follow the last digit, not even a blank.
    std::optional<std::int32_t> value;
  } cases[] = {
      {"200", 200},
      {"  12", 12},
      {"+12", 12},
      {"-12", -12},
      {"012", 12},
      {"-0", 0},
      {"$C8", 200},
      {"xc8", 200},
      {"XC8", 200},
      {"0xc8", 200},
      {"0XC8", 200},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$7FFFFFFF", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12 ", std::nullopt},
      {"\t12", std::nullopt},
      {"1e2", std::nullopt},
      {"1.0", std::nullopt},
      {"12a", std::nullopt},
      {"$1G", std::nullopt},
      {"- 1", std::nullopt},
      {"+-1", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // a digit of another script
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::ParseWholeNumber(QString::fromUtf8(c.text)), c.value);
  }
}

}  // namespace
