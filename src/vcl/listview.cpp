#include "vcl/listview.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "vcl/application.h"

namespace vcl {

class TListView::Tree final : public QTreeWidget {
 public:
  explicit Tree(TListView& list) : list_(list) {}

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTreeWidget::mouseDoubleClickEvent(event);
    Fire(list_.OnDblClick, &list_);
  }

 private:
  TListView& list_;
};

TListView::TListView(TComponent* owner) : TWinControl(owner, new Tree(*this)) {
  QTreeWidget* list = List();
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setColumnCount(0);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  // The selection looks the same with and without the focus.
  QPalette palette = list->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  list->setPalette(palette);
}

QTreeWidget* TListView::List() const { return static_cast<QTreeWidget*>(Widget()); }

void TListView::AddColumn(const QString& caption, int width) {
  QTreeWidget* list = List();
  const int index = list->columnCount();
  list->setColumnCount(index + 1);
  list->headerItem()->setText(index, caption);
  list->setColumnWidth(index, width);
}

int TListView::ColumnCount() const { return List()->columnCount(); }

QString TListView::ColumnCaption(int index) const { return List()->headerItem()->text(index); }

void TListView::SetColumnCaption(int index, const QString& caption) {
  if (index >= 0 && index < ColumnCount()) List()->headerItem()->setText(index, caption);
}

void TListView::Clear() { List()->clear(); }

void TListView::AddItem(const QString& caption, const QStringList& subItems) {
  // Filled before it joins the list: one insertion, no change notice per text.
  auto* item = new QTreeWidgetItem(QStringList{caption} + subItems);
  List()->addTopLevelItem(item);
}

int TListView::ItemCount() const { return List()->topLevelItemCount(); }

QString TListView::ItemText(int row, int column) const {
  QTreeWidgetItem* item = List()->topLevelItem(row);
  return item != nullptr ? item->text(column) : QString();
}

int TListView::ItemIndex() const {
  const QList<QTreeWidgetItem*> selected = List()->selectedItems();
  return selected.isEmpty() ? -1 : List()->indexOfTopLevelItem(selected.first());
}

void TListView::SetItemIndex(int row) {
  QTreeWidgetItem* item = row >= 0 ? List()->topLevelItem(row) : nullptr;
  if (item == nullptr) {
    List()->clearSelection();
    return;
  }
  List()->setCurrentItem(item);
  item->setSelected(true);
}

void TListView::BeginUpdate() {
  if (updates_++ == 0) List()->setUpdatesEnabled(false);
}

void TListView::EndUpdate() {
  if (updates_ > 0 && --updates_ == 0) List()->setUpdatesEnabled(true);
}

}  // namespace vcl
