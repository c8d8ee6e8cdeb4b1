/*
 * Wraps Qt check boxes and radio buttons behind one shared base that reads and writes the caption
 * and check state on the Qt button. Each subclass connects Qt's toggled signal to OnClick for
 * changes made by the user. Its SetChecked goes through Store, which changes the check with Qt's
 * signals blocked, and then calls OnClick itself when Store reports a change, so a change made by
 * code reaches the handler only through that explicit call.
 */
#include "vcl/checks.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>
#include <vector>

#include "vcl/application.h"

namespace vcl {

TButtonControl::TButtonControl(TComponent* owner, QAbstractButton* button) : TWinControl(owner, button) {}
QAbstractButton* TButtonControl::Button() const { return static_cast<QAbstractButton*>(Widget()); }
QString TButtonControl::Caption() const { return Button()->text(); }
void TButtonControl::SetCaption(const QString& caption) { Button()->setText(caption); }
bool TButtonControl::Checked() const { return Button()->isChecked(); }

bool TButtonControl::Store(bool checked) {
  // An unchanged state touches nothing and returns false, so SetChecked fires no OnClick.
  if (Button()->isChecked() == checked) return false;
  // Qt unchecks the other radio buttons of the parent; their signals stay quiet as well.
  QList<QAbstractButton*> siblings;
  if (QWidget* parent = Button()->parentWidget())
    siblings = parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
  // The blockers live until the function returns, so every sibling stays silent through the
  // setChecked call below.
  std::vector<std::unique_ptr<QSignalBlocker>> blockers;
  for (QAbstractButton* b : siblings) blockers.push_back(std::make_unique<QSignalBlocker>(b));
  const QSignalBlocker self(Button());
  // An exclusive radio button cannot be unchecked by itself in Qt; here it can.
  const bool exclusive = Button()->autoExclusive();
  // Auto-exclusivity is turned off only for an uncheck, and the old setting is put back right
  // after.
  if (!checked) Button()->setAutoExclusive(false);
  Button()->setChecked(checked);
  Button()->setAutoExclusive(exclusive);
  return true;
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner, new QCheckBox) {
  // Fires on both checking and unchecking by the user.
  QObject::connect(static_cast<QCheckBox*>(Button()), &QCheckBox::toggled, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetChecked(bool checked) {
  if (Store(checked) && OnClick) OnClick(this);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, new QRadioButton) {
  QObject::connect(static_cast<QRadioButton*>(Button()), &QRadioButton::toggled, [this](bool on) {
    // Unchecking a radio button, which Qt does when a sibling is checked, fires nothing.
    if (on) Fire(OnClick, this);
  });
}

void TRadioButton::SetChecked(bool checked) {
  // Unchecking fires nothing here either, in line with the toggled handler above.
  if (Store(checked) && checked && OnClick) OnClick(this);
}

}  // namespace vcl
