#pragma once
// Main menu and menu items. An item's caption "-" makes it a separator; a radio
// item's check mark set by code runs no click, and a click leaves the mark to the
// handler; checked radio items of one parent and group index exclude each other. A
// top-level item without children is a command of its own.
#include <QPointer>

#include "vcl/component.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vcl {

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  const QString& Hint() const { return hint_; }
  void SetHint(const QString& hint);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);  // no click; a radio item unchecks the other radio items of its group
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radio);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }
  void SetEnabled(bool enabled);

  void Add(TMenuItem* child);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }

  TNotifyEvent OnClick;
  void Click();

  QAction* Action() const;  // the entry that stands for this item in its menu

 private:
  friend class TMainMenu;
  void PutInto(QWidget* container, TMenuItem* parent);
  void Detach();

  QString caption_;
  QString hint_;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  QAction* action_;
  QMenu* menu_ = nullptr;  // once the item has children
  QPointer<QWidget> container_;
  TMenuItem* parentItem_ = nullptr;
  class TMainMenu* mainMenu_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  void Add(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  QMenuBar* MenuBar() const;

 private:
  friend class TMenuItem;
  QPointer<QMenuBar> bar_;
  std::vector<TMenuItem*> items_;
};

}  // namespace vcl
