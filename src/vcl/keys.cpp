/*
 * Maps Qt key codes to the virtual-key codes declared beside it, so handlers compare one set of
 * numbers whatever key event they receive; keys without a listed code give 0.
 */
#include "vcl/keys.h"

#include <Qt>

namespace vcl {

std::uint16_t VirtualKey(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    // Qt's codes for digits and letters equal their upper-case characters (Key_A is 0x41, 'A'), so
    // they pass through unchanged.
    return static_cast<std::uint16_t>(qtKey);
  }
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

}  // namespace vcl
