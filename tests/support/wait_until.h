#pragma once
// Waiting for an event a test cannot be told of directly (a file's content, a window on
// a display, another process's end): the condition is checked again and again, with the
// events of this thread processed in between, until it holds. The timeout is generous;
// it only decides when a test that would wait for ever fails.
#include <functional>

namespace testsupport {

constexpr int kPatienceMs = 60000;

// True as soon as `done` returns true; false when `timeoutMs` ran out first.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kPatienceMs);

}  // namespace testsupport
