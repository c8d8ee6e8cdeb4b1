/*
 * Wraps QAction, QMenu and QMenuBar in a menu tree: each TMenuItem owns a QAction and, once it
 * gets a child, a QMenu whose menu action replaces the plain action in its container. Items record
 * their parent item or main menu and the widget they sit in, so Detach can unhook them from both
 * before they are deleted or moved. Check marks live in checked_ and are pushed to Qt with signals
 * blocked; radio groups are kept exclusive by SetChecked walking the siblings, not by Qt.
 */
#include "vcl/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <algorithm>

#include "vcl/application.h"

namespace vcl {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(new QAction) {
  QObject::connect(action_, &QAction::triggered, [this] {
    // The mark belongs to the handler: undo Qt's own toggling first.
    const QSignalBlocker block(action_);
    // Qt has already flipped a checkable action when triggered arrives; an unchecked item stays
    // unchecked unless OnClick calls SetChecked(true).
    action_->setChecked(checked_);
    Fire(OnClick, this);
  });
}

TMenuItem::~TMenuItem() {
  // Children are not deleted here; clearing their back pointer keeps their own Detach away from
  // this dying list.
  for (TMenuItem* child : items_) child->parentItem_ = nullptr;
  Detach();
  delete menu_;
  delete action_;
}

void TMenuItem::Detach() {
  if (parentItem_ != nullptr) {
    auto& list = parentItem_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parentItem_ = nullptr;
  }
  if (mainMenu_ != nullptr) {
    auto& list = mainMenu_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    mainMenu_ = nullptr;
  }
  if (container_ != nullptr) container_->removeAction(Action());
  container_ = nullptr;
}

// Once the item has a submenu, the submenu's action is what stands in the container.
QAction* TMenuItem::Action() const { return menu_ != nullptr ? menu_->menuAction() : action_; }

void TMenuItem::SetCaption(const QString& caption) {
  caption_ = caption;
  // A separator keeps its caption "-" but shows no text: the style would draw it beside the line.
  const bool separator = caption == "-";
  action_->setText(separator ? QString() : caption);
  action_->setSeparator(separator);
  if (menu_ != nullptr) menu_->setTitle(caption);
}

void TMenuItem::SetHint(const QString& hint) {
  hint_ = hint;
  action_->setStatusTip(hint);
  action_->setToolTip(hint);
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  const QSignalBlocker block(action_);
  // Checkability is never taken back: unchecking leaves the action checkable.
  action_->setCheckable(checked || radioItem_ || action_->isCheckable());
  action_->setChecked(checked);
  // Only a checked radio item with a parent clears others: checked radio siblings with the same
  // groupIndex_ are unchecked through this method, which stops early for them.
  if (!checked || !radioItem_ || parentItem_ == nullptr) return;
  for (TMenuItem* sibling : parentItem_->items_) {
    if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_ && sibling->checked_) {
      sibling->SetChecked(false);
    }
  }
}

void TMenuItem::SetRadioItem(bool radio) {
  radioItem_ = radio;
  if (radio) {
    // A group of its own gives the radio mark without Qt's exclusivity, which stays ours.
    auto* group = new QActionGroup(action_);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->addAction(action_);
    action_->setCheckable(true);
  }
}

void TMenuItem::SetEnabled(bool enabled) {
  action_->setEnabled(enabled);
  if (menu_ != nullptr) menu_->setEnabled(enabled);
}

void TMenuItem::PutInto(QWidget* container, TMenuItem* parent) {
  Detach();
  parentItem_ = parent;
  container_ = container;
  container->addAction(Action());
}

void TMenuItem::Add(TMenuItem* child) {
  if (menu_ == nullptr) {
    menu_ = new QMenu;
    menu_->setTitle(caption_);
    if (container_ != nullptr) {
      // The submenu's action takes the plain action's place, keeping the item's position among its
      // siblings.
      container_->insertAction(action_, menu_->menuAction());
      container_->removeAction(action_);
    }
  }
  child->PutInto(menu_, this);
  items_.push_back(child);
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), bar_(new QMenuBar) {}

TMainMenu::~TMainMenu() {
  // Detach erases from items_, so the loop runs over a copy.
  const std::vector<TMenuItem*> items = items_;
  for (TMenuItem* item : items) item->Detach();
  delete bar_.data();
}

QMenuBar* TMainMenu::MenuBar() const { return bar_; }

void TMainMenu::Add(TMenuItem* item) {
  item->PutInto(bar_, nullptr);
  item->mainMenu_ = this;
  items_.push_back(item);
}

}  // namespace vcl
