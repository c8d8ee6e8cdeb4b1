#pragma once
// A window manager (openbox) on a test's X server, so that windows are framed, placed
// and activated as on a user's desktop. It ends with the object.
#include <sys/types.h>
#include <string>

typedef struct _XDisplay Display;

namespace displaytest {

class WindowManager {
 public:
  // Starts it on `display` (":N") and waits until it frames windows.
  explicit WindowManager(const std::string& display);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // Why it is not running; empty when it is.
  const std::string& failure() const { return failure_; }

 private:
  bool ManagesWindows(Display* x) const;

  std::string failure_;
  pid_t process_ = -1;
};

}  // namespace displaytest
