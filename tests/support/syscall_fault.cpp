/*
 * Runs a body in a forked child, optionally under a seccomp filter that makes listed system calls
 * fail with EIO or kill the process. The filter is installed inside the child before the body
 * runs, so the test process never carries it. The parent waits and returns the raw wait status.
 */
#include "syscall_fault.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {
namespace {

void InstallFilter(std::initializer_list<long> syscalls, SyscallFault fault) {
  // SECCOMP_RET_ERRNO carries EIO in its low bits, which the kernel hands back as the call's
  // errno.
  const std::uint32_t action = fault == SyscallFault::Kill ? SECCOMP_RET_KILL_PROCESS : SECCOMP_RET_ERRNO | EIO;
  // Calls made under any architecture other than x86-64 are allowed untouched; otherwise the call
  // number is loaded for the checks below.
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const long call : syscalls) {
    // On a match the next statement returns the action; otherwise the jump skips it to the next
    // compare.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  // No-new-privs lets an unprivileged process install the filter; if either step fails the child
  // exits with status 100 instead of running the body unfiltered.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    _exit(100);
  }
}

}  // namespace

int RunWithSyscallFault(std::initializer_list<long> syscalls, SyscallFault fault, const std::function<int()>& body) {
  return RunInChild([&] {
    InstallFilter(syscalls, fault);
    return body();
  });
}

int RunInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  // Retries while a signal interrupts the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace testsupport
