#pragma once
// Containers and frames: group box, panel, bevel, page control with tab sheets,
// status bar.
#include <QColor>

#include "vcl/control.h"

class QGroupBox;
class QTabWidget;

namespace vcl {

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  QString Caption() const;
  void SetCaption(const QString& caption);
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);  // drawn in the middle of the panel
  void SetBevelOuter(TBevelCut cut);
  void SetBevelInner(TBevelCut cut);
  void SetColor(const QColor& color);

 private:
  class Frame;
  void UpdateFrame();
  QString caption_;
  TBevelCut outer_ = TBevelCut::bvRaised;
  TBevelCut inner_ = TBevelCut::bvNone;
};

enum class TBevelShape { bsBox, bsTopLine, bsBottomLine };

class TBevel : public TControl {
 public:
  explicit TBevel(TComponent* owner);
  void SetShape(TBevelShape shape);
};

class TTabSheet;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);

 private:
  friend class TTabSheet;
  QTabWidget* Tabs() const;
  std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TWinControl {
  friend class TPageControl;

 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TPageControl* PageControl() const { return pageControl_; }
  // Puts the sheet into `pageControl` as its last page (the page control becomes its parent).
  void SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

 protected:
  void PlaceWidget(TWinControl* parent) override;

 private:
  QString caption_;
  TPageControl* pageControl_ = nullptr;
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
};

}  // namespace vcl
