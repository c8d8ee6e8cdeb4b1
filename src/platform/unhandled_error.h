#pragma once
// The platform's handling of an error that nothing caught: its text in an error box
// with the program's default title.
#include <exception>

namespace platform {

void ShowException(std::exception_ptr error);

}  // namespace platform
