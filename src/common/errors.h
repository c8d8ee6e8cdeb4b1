#pragma once
// The two failures that travel up to whoever started the command.
#include <stdexcept>

// A container could not get the memory block it needed (after its box was shown).
class EOutOfMemory : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file write failed or wrote fewer bytes than asked.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
