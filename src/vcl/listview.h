#pragma once
// Report list: columns with caption and width, one whole-row selection that stays
// visible without the focus, read-only. The rows are the owner's: the list keeps
// only their number and asks OnData for the texts of a row when it needs them (to
// draw a row on screen, for ItemText), so a hidden row costs nothing and Qt allocates
// nothing per row that could fail (a project of a million positions).
//
// The view is a scroll area under a QHeaderView that draws the rows the way a tree view
// without branches draws its items (the same style calls, row height, selection colours
// and focus cell) and takes the mouse and keys as a single-selection item view does: a
// click selects a cell's row, Ctrl+click takes the selection off, arrows, page keys,
// Home, End and Space move it, left and right scroll the columns, and Escape and Enter
// go on to the window.
#include <QStringList>
#include <functional>
#include <vector>

#include "vcl/control.h"

namespace vcl {

// Fills `Texts` with the caption of row `Item`, then the texts of the further columns.
using TLVOwnerDataEvent = std::function<void(TComponent* Sender, int Item, QStringList& Texts)>;

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* owner);

  struct Column {
    QString caption;
    int width;
  };
  void AddColumn(const QString& caption, int width);
  // All at once: the header measures its headings once, not once per column added.
  void AddColumns(const std::vector<Column>& columns);
  int ColumnCount() const;
  QString ColumnCaption(int index) const;
  void SetColumnCaption(int index, const QString& caption);
  int ColumnWidth(int index) const;

  // The number of rows (0 or more). Rows keep their place on screen; a selection
  // past the last row goes. The shown rows ask OnData again.
  void SetItemCount(int count);
  int ItemCount() const;
  QString ItemText(int row, int column) const;  // column 0 is the caption

  int ItemIndex() const;       // -1 when no row is selected
  void SetItemIndex(int row);  // -1 clears the selection; a selected row is scrolled into view
  int TopItem() const;         // the first row on screen
  // Where row `row` lies in the list's viewport (below the headings); empty when it
  // is not on screen.
  QRect ItemRect(int row) const;

  TLVOwnerDataEvent OnData;
  TNotifyEvent OnDblClick;

 private:
  class View;
  View* List() const;
};

}  // namespace vcl
