#pragma once
// Check box and radio button. Both fire OnClick when their check changes, by the
// user or by code; a radio button only ever fires when it becomes checked, and
// unchecks the radio buttons of the same parent.
#include "vcl/control.h"

class QAbstractButton;

namespace vcl {

class TButtonControl : public TWinControl {
 public:
  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Checked() const;
  TNotifyEvent OnClick;

 protected:
  TButtonControl(TComponent* owner, QAbstractButton* button);
  QAbstractButton* Button() const;
  // Sets the check without Qt's signals; true when it changed.
  bool Store(bool checked);
};

class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* owner);
  void SetChecked(bool checked);  // OnClick when the check changes
};

class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* owner);
  void SetChecked(bool checked);  // OnClick when it was not checked before
};

}  // namespace vcl
