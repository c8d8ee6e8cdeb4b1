/*
 * Builds the container controls on Qt widgets: a titled group box, a panel that paints its own
 * centred caption over a QFrame styled from its bevel settings, a box or line bevel, and a tab
 * control whose pages join it through ordinary parenting. A tab sheet's PlaceWidget keeps the page
 * control's pages_ list and the QTabWidget's tabs in step. Both sides clear their links to each
 * other when either is destroyed.
 */
#include "vcl/containers.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

namespace vcl {

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {}
QString TGroupBox::Caption() const { return static_cast<QGroupBox*>(Widget())->title(); }
void TGroupBox::SetCaption(const QString& caption) { static_cast<QGroupBox*>(Widget())->setTitle(caption); }

class TPanel::Frame final : public QFrame {
 public:
  explicit Frame(TPanel* panel) : panel_(panel) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    // With an empty caption only the frame is painted.
    if (panel_->caption_.isEmpty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, panel_->caption_);
  }

 private:
  TPanel* panel_;
};

// The frame keeps the panel pointer and reads caption_ only when it paints. UpdateFrame applies
// the default raised outer bevel.
TPanel::TPanel(TComponent* owner) : TWinControl(owner, new Frame(this)) { UpdateFrame(); }

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  Widget()->update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  outer_ = cut;
  UpdateFrame();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  inner_ = cut;
  UpdateFrame();
}

void TPanel::UpdateFrame() {
  auto* frame = static_cast<QFrame*>(Widget());
  // An outer bevel of bvNone removes the frame whatever the inner bevel is.
  if (outer_ == TBevelCut::bvNone) {
    frame->setFrameStyle(QFrame::NoFrame);
    return;
  }
  frame->setFrameStyle(QFrame::Panel | (outer_ == TBevelCut::bvLowered ? QFrame::Sunken : QFrame::Raised));
  // Example: outer bvRaised with inner bvNone gives a raised panel with a line width of 1. Any
  // inner bevel other than bvNone doubles the width to 2.
  frame->setLineWidth(inner_ == TBevelCut::bvNone ? 1 : 2);
}

void TPanel::SetColor(const QColor& color) {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, color);
  Widget()->setPalette(palette);
  // Without auto-fill, the palette's Window colour would not be painted behind the panel.
  Widget()->setAutoFillBackground(true);
}

TBevel::TBevel(TComponent* owner) : TControl(owner, new QFrame) { SetShape(TBevelShape::bsBox); }

void TBevel::SetShape(TBevelShape shape) {
  auto* frame = static_cast<QFrame*>(Widget());
  // bsTopLine and bsBottomLine both become a horizontal line.
  frame->setFrameStyle((shape == TBevelShape::bsBox ? QFrame::Box : QFrame::HLine) | QFrame::Sunken);
  // Mouse events pass through the bevel to whatever lies under it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QTabWidget) {}
TPageControl::~TPageControl() {
  // The sheets outlive this control. Clearing their back link keeps a later PlaceWidget or
  // SetCaption from using the destroyed page control.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

QTabWidget* TPageControl::Tabs() const { return static_cast<QTabWidget*>(Widget()); }

TTabSheet* TPageControl::ActivePage() const {
  QWidget* current = Tabs()->currentWidget();
  for (TTabSheet* page : pages_) {
    // The current Qt widget is matched back to its sheet; the result is nullptr when there are no
    // tabs.
    if (page->Widget() == current) return page;
  }
  return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A nullptr page, or a sheet of another page control, is ignored.
  if (page != nullptr && page->PageControl() == this) Tabs()->setCurrentWidget(page->Widget());
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new QWidget) {}

// The sheet leaves the page control's list and tabs before its widget is freed.
TTabSheet::~TTabSheet() { PlaceWidget(nullptr); }

void TTabSheet::SetCaption(const QString& caption) {
  caption_ = caption;
  if (pageControl_ != nullptr) {
    QTabWidget* tabs = pageControl_->Tabs();
    // The tab is looked up by the sheet's widget, so its index follows any tabs removed before it.
    tabs->setTabText(tabs->indexOf(Widget()), caption);
  }
}

void TTabSheet::PlaceWidget(TWinControl* parent) {
  if (pageControl_ != nullptr) {
    auto& pages = pageControl_->pages_;
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
    QTabWidget* tabs = pageControl_->Tabs();
    // removeTab takes the tab away but leaves the widget alive. A sheet without a widget is only
    // dropped from the list.
    if (Widget() != nullptr) tabs->removeTab(tabs->indexOf(Widget()));
    pageControl_ = nullptr;
  }
  // Without a widget there is nothing to place, so the sheet stays out of every page control.
  if (Widget() == nullptr) return;
  // Only a page-control parent makes the widget a tab. Any other parent, or nullptr, gets the
  // ordinary placement.
  pageControl_ = dynamic_cast<TPageControl*>(parent);
  if (pageControl_ != nullptr) {
    pageControl_->pages_.push_back(this);
    pageControl_->Tabs()->addTab(Widget(), caption_);
  } else {
    TWinControl::PlaceWidget(parent);
  }
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, new QStatusBar) {
  static_cast<QStatusBar*>(Widget())->setSizeGripEnabled(false);
}

}  // namespace vcl
