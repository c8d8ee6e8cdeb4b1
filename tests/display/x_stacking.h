#pragma once
// The X server's stacking of the screen's windows as it stands when made.
#include <memory>

namespace displaytest {

class XStacking {
 public:
  XStacking();
  ~XStacking();
  XStacking(const XStacking&) = delete;
  XStacking& operator=(const XStacking&) = delete;

  // The place of a window (of its frame, when the window manager framed it) among the
  // screen's windows, the bottom one first; -1 when it is not on the screen.
  long PlaceOf(unsigned long window) const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace displaytest
