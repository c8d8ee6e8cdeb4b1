/*
 * Implements the control tree. Each control owns one widget and may sit in a parent container's
 * controls_ list, which SetParent keeps in step with the widget's Qt parent. When an aligned
 * child's bounds, alignment or visibility change, the child asks its parent to Realign. A
 * ResizeWatcher on the client widget also calls Realign on every resize. Realign gives each
 * edge-aligned child a strip cut from the remaining client rectangle, then hands what is left to
 * the alClient children.
 */
#include "vcl/control.h"

#include <QEvent>
#include <algorithm>

#include "vcl/form.h"

namespace vcl {
namespace {

class ResizeWatcher final : public QObject {
 public:
  ResizeWatcher(TWinControl* control, QObject* parent) : QObject(parent), control_(control) {}
  // Returning false lets the watched widget still receive every event, the resize included.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) control_->Realign();
    return false;
  }

 private:
  TWinControl* control_;
};

}  // namespace

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {}

TControl::~TControl() {
  // Owned components go first: they may still use this control's widget.
  DestroyComponents();
  // Leaving the parent's list keeps the parent's later destructor from touching this control.
  if (parent_ != nullptr) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  delete widget_;
}

void TControl::SetParent(TWinControl* parent) {
  // Setting the same parent again does nothing, so controls_ never gets a duplicate entry.
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The old parent lays out its remaining children without this one.
    parent_->Realign();
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->controls_.push_back(this);
  // PlaceWidget is virtual, so a tab sheet can become a tab instead of an ordinary child.
  if (widget_ != nullptr) PlaceWidget(parent_);
  if (parent_ != nullptr) parent_->Realign();
}

void TControl::PlaceWidget(TWinControl* parent) {
  if (parent == nullptr) {
    widget_->setParent(nullptr);
    return;
  }
  // The position and size are saved and applied again around the reparenting.
  const QRect geometry = widget_->geometry();
  widget_->setParent(parent->ClientWidget());
  widget_->setGeometry(geometry);
  // Qt hides a widget whose parent changes, so the remembered visibility is applied again.
  widget_->setVisible(visible_);
}

// A control without a widget reports 0 for each of its bounds.
int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (widget_ != nullptr) widget_->setGeometry(left, top, width, height);
  // Unaligned controls keep the bounds they are given. Aligned ones are placed again by the
  // parent, which overrides the aligned dimensions.
  if (parent_ != nullptr && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_ != nullptr) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  // visible_ is remembered so that PlaceWidget can apply it once a parent arrives.
  visible_ = visible;
  // A control without a parent would become a window of its own.
  if (widget_ != nullptr && (parent_ != nullptr || !visible)) widget_->setVisible(visible);
  if (parent_ != nullptr && align_ != TAlign::alNone) parent_->Realign();
}

// A control without a widget counts as enabled.
bool TControl::Enabled() const { return widget_ == nullptr || widget_->isEnabled(); }
void TControl::SetEnabled(bool enabled) {
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void TControl::SetHint(const QString& hint) {
  hint_ = hint;
  UpdateToolTip();
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  UpdateToolTip();
}

void TControl::UpdateToolTip() {
  // Turning ShowHint off clears the tool tip but keeps hint_, so turning it on again brings the
  // hint back.
  if (widget_ != nullptr) widget_->setToolTip(showHint_ ? hint_ : QString());
}

QFont TControl::Font() const { return widget_ ? widget_->font() : QFont(); }
void TControl::SetFont(const QFont& font) {
  if (widget_ != nullptr) widget_->setFont(font);
}

TForm* TControl::ParentForm() const {
  // Walks from this control up the parent chain. The first form found, which may be this control
  // itself, is the result.
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    if (auto* form = dynamic_cast<TForm*>(const_cast<TControl*>(c))) return form;
  }
  return nullptr;
}

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) { WatchClient(widget); }

TWinControl::~TWinControl() {
  // Children stay alive: each loses its parent link and its widget is taken out of this one, so
  // deleting this control's widget later does not free theirs.
  for (TControl* child : controls_) {
    child->parent_ = nullptr;
    if (child->widget_ != nullptr) child->widget_->setParent(nullptr);
  }
  controls_.clear();
}

void TWinControl::WatchClient(QWidget* client) {
  // Any previous watcher is deleted first. The QPointer reads null if Qt already freed it along
  // with its old client.
  delete watcher_.data();
  // The watcher is a child of the client, so Qt frees it together with that widget.
  watcher_ = new ResizeWatcher(this, client);
  client->installEventFilter(watcher_);
}

void TWinControl::Realign() {
  QWidget* client = ClientWidget();
  if (client == nullptr) return;
  // rest starts as the client's contents rectangle and shrinks each time an edge-aligned child
  // takes its strip.
  QRect rest = client->contentsRect();
  auto place = [](TControl* c, const QRect& r) { c->Widget()->setGeometry(r); };
  // All alTop children are placed first, then alBottom, alLeft and alRight, each pass in controls_
  // order. Example: in a 300x200 client, a 30-high top child gets (0,0,300,30) and a 50-wide left
  // child gets (0,30,50,170), leaving rest at (50,30,250,170).
  for (TAlign side : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight}) {
    for (TControl* c : controls_) {
      // Hidden children and children without a widget take no space.
      if (c->align_ != side || !c->visible_ || c->Widget() == nullptr) continue;
      const int h = c->Height();
      const int w = c->Width();
      switch (side) {
        case TAlign::alTop:
          place(c, QRect(rest.left(), rest.top(), rest.width(), h));
          rest.setTop(rest.top() + h);
          break;
        case TAlign::alBottom:
          // bottom() is the last row inside the rectangle, so for bottom 199 and h 20 the strip
          // starts at row 180.
          place(c, QRect(rest.left(), rest.bottom() + 1 - h, rest.width(), h));
          rest.setBottom(rest.bottom() - h);
          break;
        case TAlign::alLeft:
          place(c, QRect(rest.left(), rest.top(), w, rest.height()));
          rest.setLeft(rest.left() + w);
          break;
        default:
          place(c, QRect(rest.right() + 1 - w, rest.top(), w, rest.height()));
          rest.setRight(rest.right() - w);
          break;
      }
    }
  }
  for (TControl* c : controls_) {
    if (c->align_ == TAlign::alClient && c->visible_ && c->Widget() != nullptr) {
      // Every alClient child gets the same remaining rectangle. Its size is clamped to 0 when the
      // edge strips overran the client.
      place(c, QRect(rest.topLeft(), QSize(std::max(0, rest.width()), std::max(0, rest.height()))));
    }
  }
}

}  // namespace vcl
