#pragma once
// Virtual-key codes of the keys that handlers look at.
#include <cstdint>

namespace vcl {

constexpr std::uint16_t VK_RETURN = 13;
constexpr std::uint16_t VK_SHIFT = 16;
constexpr std::uint16_t VK_CONTROL = 17;
constexpr std::uint16_t VK_MENU = 18;  // Alt
constexpr std::uint16_t VK_ESCAPE = 27;
constexpr std::uint16_t VK_LEFT = 37;
constexpr std::uint16_t VK_UP = 38;
constexpr std::uint16_t VK_RIGHT = 39;
constexpr std::uint16_t VK_DOWN = 40;
constexpr std::uint16_t VK_DELETE = 46;

// The virtual-key code of a Qt key: letters and digits as their upper-case
// character, the keys above by their codes, 0 for any other key.
std::uint16_t VirtualKey(int qtKey);

}  // namespace vcl
