#include "window_manager.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <ctime>

extern char** environ;

namespace displaytest {
namespace {

constexpr int kStartSeconds = 20;

bool Expired(const timespec& start) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec - start.tv_sec > kStartSeconds;
}

}  // namespace

WindowManager::WindowManager(const std::string& display) {
  Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) {
    failure_ = "cannot connect to " + display;
    return;
  }
  char program[] = "openbox";
  char option[] = "--sm-disable";
  char* argv[] = {program, option, nullptr};
  if (posix_spawnp(&process_, program, nullptr, nullptr, argv, environ) != 0) {
    process_ = -1;
    failure_ = "openbox cannot be started";
  } else if (!ManagesWindows(x)) {
    failure_ = "openbox does not manage windows";
  }
  // The pointer in a corner, away from the windows: no control is hovered, no hint pops up.
  XWarpPointer(x, None, DefaultRootWindow(x), 0, 0, 0, 0, DisplayWidth(x, 0) - 1, DisplayHeight(x, 0) - 1);
  XCloseDisplay(x);
}

WindowManager::~WindowManager() {
  if (process_ <= 0) return;
  ::kill(process_, SIGTERM);
  ::waitpid(process_, nullptr, 0);
}

// The window manager is up once a window that asks to be shown is framed and shown by it:
// owning the manager selection comes before it handles such requests.
bool WindowManager::ManagesWindows(Display* x) const {
  const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(x, probe, StructureNotifyMask);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  bool framed = false;
  bool shown = false;
  while (!shown && ::waitpid(process_, nullptr, WNOHANG) == 0 && !Expired(start)) {
    // Asked again while it is not shown: a request that reaches the manager before it
    // handles them is lost.
    XMapWindow(x, probe);
    XFlush(x);
    pollfd events{ConnectionNumber(x), POLLIN, 0};
    ::poll(&events, 1, 200);
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == ReparentNotify && event.xreparent.window == probe) framed = true;
      if (event.type == MapNotify && event.xmap.window == probe && framed) shown = true;
    }
  }
  XDestroyWindow(x, probe);
  XSync(x, False);
  return shown;
}

}  // namespace displaytest
