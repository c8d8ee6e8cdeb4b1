#pragma once
// Report list: columns with caption and width, rows of a caption and sub-items,
// one whole-row selection that stays visible without the focus, read-only.
// BeginUpdate/EndUpdate suspend redrawing around a rebuild.
#include <QStringList>

#include "vcl/control.h"

class QTreeWidget;

namespace vcl {

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* owner);

  void AddColumn(const QString& caption, int width);
  int ColumnCount() const;
  QString ColumnCaption(int index) const;
  void SetColumnCaption(int index, const QString& caption);

  void Clear();
  // Appends a row: its caption, then the texts of the further columns.
  void AddItem(const QString& caption, const QStringList& subItems = {});
  int ItemCount() const;
  QString ItemText(int row, int column) const;  // column 0 is the caption

  int ItemIndex() const;       // -1 when no row is selected
  void SetItemIndex(int row);  // -1 clears the selection

  void BeginUpdate();
  void EndUpdate();

  TNotifyEvent OnDblClick;

 private:
  class Tree;
  QTreeWidget* List() const;
  int updates_ = 0;
};

}  // namespace vcl
