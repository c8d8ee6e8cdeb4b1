#pragma once
// Paint box: OnPaint draws its picture through Canvas when Qt repaints it, and
// handlers may draw through Canvas at any other time too; the picture is kept
// off screen and shown in one piece, so it does not flicker.
#include "vcl/control.h"
#include "vcl/graphics.h"

namespace vcl {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TComponent* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TComponent* owner);
  ~TPaintBox() override;

  TCanvas& Canvas() { return canvas_; }
  // Asks for a repaint, which runs OnPaint.
  void Invalidate();

  TNotifyEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;

 private:
  class Surface;
  friend class Surface;
  void Paint(QWidget& widget);

  QImage picture_;
  TCanvas canvas_;
  bool painting_ = false;
  bool stale_ = true;  // OnPaint must run at the next repaint
};

}  // namespace vcl
