/*
 * The paint box keeps its drawing in an off-screen image that the canvas draws into, and the inner
 * Surface widget passes repaints and mouse events on to the box. At each repaint, Paint makes a
 * new image if the widget's size changed, runs OnPaint while the picture is stale, and then copies
 * the whole image to the widget. Drawing through the canvas outside a repaint only asks the widget
 * to update, and that update copies the image without running OnPaint again.
 */
#include "vcl/paintbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "vcl/application.h"

namespace vcl {

class TPaintBox::Surface final : public QWidget {
 public:
  explicit Surface(TPaintBox& box) : box_(box) {
    setMouseTracking(true);
    // Every repaint covers the whole widget with an image of its own size, so Qt does not need to
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override { box_.Paint(*this); }
  void mousePressEvent(QMouseEvent* event) override {
    if (!box_.OnMouseDown) return;
    // Any button other than right or middle is reported as mbLeft.
    TMouseButton button = TMouseButton::mbLeft;
    if (event->button() == Qt::RightButton) button = TMouseButton::mbRight;
    if (event->button() == Qt::MiddleButton) button = TMouseButton::mbMiddle;
    const QPoint at = event->position().toPoint();
    SafeCall([&] { box_.OnMouseDown(&box_, button, event->modifiers(), at.x(), at.y()); });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!box_.OnMouseMove) return;
    const QPoint at = event->position().toPoint();
    SafeCall([&] { box_.OnMouseMove(&box_, event->modifiers(), at.x(), at.y()); });
  }

 private:
  TPaintBox& box_;
};

TPaintBox::TPaintBox(TComponent* owner) : TControl(owner, new Surface(*this)) {
  canvas_.Attach(&picture_, [this] {
    // Drawn from outside a repaint: show it, without asking OnPaint again.
    if (!painting_) Widget()->update();
  });
}

TPaintBox::~TPaintBox() {
  OnPaint = nullptr;
  canvas_.Attach(nullptr);
}

void TPaintBox::Invalidate() {
  stale_ = true;
  Widget()->update();
}

void TPaintBox::Paint(QWidget& widget) {
  if (picture_.size() != widget.size()) {
    // Drawing on the old image ends before the image is replaced.
    canvas_.End();
    // A resize throws away the old picture. The new one starts in the window colour and is marked
    // stale, so OnPaint must draw it again.
    picture_ = QImage(widget.size(), QImage::Format_RGB32);
    picture_.fill(widget.palette().color(QPalette::Window));
    stale_ = true;
  }
  if (stale_ && OnPaint) {
    painting_ = true;
    try {
      OnPaint(this);
    } catch (...) {
      // No message box inside a repaint: it is shown once the repaint is over.
      const std::exception_ptr error = std::current_exception();
      QTimer::singleShot(0, [error] { ShowException(error); });
    }
    painting_ = false;
  }
  stale_ = false;
  canvas_.End();
  QPainter(&widget).drawImage(QPoint(0, 0), picture_);
}

}  // namespace vcl
