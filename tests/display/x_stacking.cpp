/*
 * Takes one snapshot of the X server's stacking when an XStacking is made: it connects to the
 * display that DISPLAY names and keeps the root window's children in order, bottom first. PlaceOf
 * climbs from a window through its parents to the root child that holds it, and returns that
 * child's index. A restack after construction is not seen, and a failed connection makes every
 * answer -1.
 */
#include "x_stacking.h"

#include <X11/Xlib.h>
#include <vector>

namespace displaytest {

struct XStacking::Server {
  Display* x = nullptr;
  std::vector<Window> order;  // the root's children, bottom first

  // The parent of `w`, 0 when it has none or cannot be asked.
  Window ParentOf(Window w) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, w, &root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    // A parent equal to the root ends the climb, because w is then itself one of the root's
    // children.
    return parent == root ? 0 : parent;
  }
};

XStacking::XStacking() : server_(std::make_unique<Server>()) {
  server_->x = XOpenDisplay(nullptr);
  if (server_->x == nullptr) return;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(server_->x, DefaultRootWindow(server_->x), &root, &parent, &children, &count) != 0) {
    server_->order.assign(children, children + count);
    XFree(children);
  }
}

XStacking::~XStacking() {
  if (server_->x != nullptr) XCloseDisplay(server_->x);
}

long XStacking::PlaceOf(unsigned long window) const {
  if (server_->x == nullptr) return -1;
  Window top = window;
  for (Window parent = server_->ParentOf(top); parent != 0; parent = server_->ParentOf(top)) top = parent;
  for (std::size_t i = 0; i < server_->order.size(); ++i) {
    if (server_->order[i] == top) return static_cast<long>(i);
  }
  return -1;
}

}  // namespace displaytest
