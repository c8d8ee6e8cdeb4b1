#pragma once
// Real memory shortage for tests: while one lives, the process's address space
// (RLIMIT_AS) may grow only by `room` bytes beyond what it uses at its creation, so an
// allocation past that fails as it does when the machine runs out. Use it in a child
// process (RunInChild): the sanitizers' shadow memory does not fit under such a limit.
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace testsupport {

// The process's address space now, in bytes.
inline std::uint64_t AddressSpaceInUse() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(0).toULongLong() * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::uint64_t room) {
    if (getrlimit(RLIMIT_AS, &saved_) != 0) std::abort();
    rlimit tight = saved_;
    tight.rlim_cur = static_cast<rlim_t>(AddressSpaceInUse() + room);
    if (setrlimit(RLIMIT_AS, &tight) != 0) std::abort();
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace testsupport
