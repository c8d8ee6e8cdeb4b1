#pragma once
// Faults of the kernel itself, for the roads that only a failing machine takes: runs a
// body in a child process in which chosen system calls fail with EIO, or kill the
// process at the exact call (seccomp). Nothing in the programs is stood in for.
#include <functional>
#include <initializer_list>

namespace testsupport {

enum class SyscallFault {
  FailWithEIO,
  Kill,  // the process dies by SIGSYS when it makes the call
};

// Runs `body` in a forked child with `fault` on the given system call numbers
// (__NR_...) and returns the child's wait status; the body's result is its exit code.
int RunWithSyscallFault(std::initializer_list<long> syscalls, SyscallFault fault, const std::function<int()>& body);

// Runs `body` in a forked child as it is, for limits (setrlimit) that must not reach
// the test itself; returns the child's wait status.
int RunInChild(const std::function<int()>& body);

}  // namespace testsupport
