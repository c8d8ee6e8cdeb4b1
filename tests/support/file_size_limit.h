#pragma once
// A real write failure for tests: while one lives, the process may not write a file
// past `bytes` (RLIMIT_FSIZE), and such a write fails with EFBIG instead of raising
// SIGXFSZ. ctest runs one process per test, so the limit reaches no other test.
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

namespace testsupport {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(long long bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) std::abort();
    rlimit small = saved_;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) std::abort();
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*signal_)(int);
  rlimit saved_{};
};

}  // namespace testsupport
