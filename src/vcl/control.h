#pragma once
// Visual components: a control wraps one Qt widget and sits in a parent
// container; a container places its aligned children (top, bottom, left, right,
// client) whenever it is resized, in the order they were given to it.
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "vcl/component.h"

namespace vcl {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TWinControl;
class TForm;

class TControl : public TComponent {
 public:
  ~TControl() override;

  QWidget* Widget() const { return widget_; }

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetBounds(int left, int top, int width, int height);
  void SetWidth(int width);
  void SetHeight(int height);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  virtual bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // The hint is shown as a tool tip while ShowHint is set.
  const QString& Hint() const { return hint_; }
  void SetHint(const QString& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  QFont Font() const;
  void SetFont(const QFont& font);

  // The window this control sits in, nullptr when it has none yet.
  TForm* ParentForm() const;

 protected:
  // Takes `widget`; it is freed with the control unless Qt freed it already.
  TControl(TComponent* owner, QWidget* widget);
  // Puts the widget into its new parent's client area, or takes it out (nullptr).
  virtual void PlaceWidget(TWinControl* parent);

 private:
  friend class TWinControl;
  void UpdateToolTip();

  QWidget* widget_;  // freed by this control only (a parent that goes first lets go of it)
  TWinControl* parent_ = nullptr;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  QString hint_;
  bool showHint_ = false;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  // The widget that holds the children; the control's own widget by default.
  virtual QWidget* ClientWidget() const { return Widget(); }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }

  // Places the aligned children in the client area.
  void Realign();

 protected:
  TWinControl(TComponent* owner, QWidget* widget);
  // Call when ClientWidget() is not the control's widget.
  void WatchClient(QWidget* client);

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
  QPointer<QObject> watcher_;
};

}  // namespace vcl
