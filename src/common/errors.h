#pragma once
// The two failures that travel up to whoever started the command.
#include <cstdint>
#include <stdexcept>
#include <string>

// A block of memory could not be had: a container's (after its box was shown) or a
// text buffer's (no box). `bytes` is the size that was asked for.
class EOutOfMemory : public std::runtime_error {
 public:
  EOutOfMemory(const std::string& what, std::uint64_t bytes) : std::runtime_error(what), bytes_(bytes) {}
  std::uint64_t bytes() const { return bytes_; }

 private:
  std::uint64_t bytes_;
};

// A file write failed or wrote fewer bytes than asked.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
