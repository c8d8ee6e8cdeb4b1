/*
 * The string grid keeps its texts in cells_ by grid row and column, and shows them through a
 * QTableView whose model maps view positions to grid positions by skipping the heading row and an
 * optional fixed column. Model reads and writes cells_ through the grid. Delegate makes the cell
 * editor and reports each typed change, and View paints the corner and passes keys to OnKeyDown.
 * Changes of counts or fixed columns go through Reshape, which resets the model and then restores
 * the current cell and the scroll position. Writes from code update cells_ and tell the view which
 * cell, heading or corner changed.
 */
#include "vcl/stringgrid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <limits>

#include "vcl/application.h"
#include "vcl/keys.h"
#include "vcl/unplaced.h"

namespace vcl {

// Rows below the heading and columns right of the fixed column are the table's
// cells; the heading row is the horizontal header, a fixed first column the
// vertical header, so both stay in view and take neither selection nor editing.
class TStringGrid::Model final : public QAbstractTableModel {
 public:
  explicit Model(TStringGrid& grid) : grid_(grid) {}

  int rowCount(const QModelIndex& parent) const override {
    // With the default 5 rows, the heading leaves 4 view rows. A grid of 0 rows gives 0, not -1.
    return parent.isValid() ? 0 : std::max(0, grid_.RowCount() - grid_.FixedRows());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : std::max(0, grid_.colCount_ - grid_.fixedCols_);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // With a fixed column, view row 0, column 0 is grid cell (1, 1).
    return grid_.Cells(GridCol(index.column()), GridRow(index.row()));
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole) return false;
    const int col = GridCol(index.column());
    const int row = GridRow(index.row());
    // Edited stores the text and runs OnSetEditText. A handler that throws is shown by SafeCall,
    // and the view is still told of the change.
    SafeCall([&] { grid_.Edited(col, row, value.toString()); });
    emit dataChanged(index, index);
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& /*index*/) const override {
    // Every model cell may be edited; the fixed row and column are headers, not model cells.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // Horizontal section s shows grid row 0 at column s + fixedCols_. Vertical section s shows
    // column 0 of grid row s + 1.
    if (orientation == Qt::Horizontal) return grid_.Cells(GridCol(section), 0);
    return grid_.Cells(0, GridRow(section));
  }

  int GridCol(int column) const { return column + grid_.fixedCols_; }
  int GridRow(int row) const { return row + grid_.FixedRows(); }

  // Sends a grid position to the header section or cell that shows it. With a fixed column, (0, 3)
  // goes to vertical section 2 and (2, 0) goes to horizontal section 1.
  void CellChanged(int col, int row) {
    if (row < grid_.FixedRows()) {
      emit headerDataChanged(Qt::Horizontal, col - grid_.fixedCols_, col - grid_.fixedCols_);
    } else if (col < grid_.fixedCols_) {
      emit headerDataChanged(Qt::Vertical, row - grid_.FixedRows(), row - grid_.FixedRows());
    } else {
      const QModelIndex i = index(row - grid_.FixedRows(), col - grid_.fixedCols_);
      emit dataChanged(i, i);
    }
  }
  // The change runs between the start and end of the reset, so the view asks for the new counts
  // only after the grid has its new shape.
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }

 private:
  TStringGrid& grid_;
};

class TStringGrid::Delegate final : public QStyledItemDelegate {
 public:
  Delegate(TStringGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      // A line edit takes 32767 units unless told otherwise: a longer cell would come
      // back cut when its editing ends.
      line->setMaxLength(std::numeric_limits<int>::max());
      const int col = index.column() + grid_.fixedCols_;
      const int row = index.row() + grid_.FixedRows();
      TStringGrid* grid = &grid_;
      // The editor is the connection's context, so the connection ends when the editor is
      // destroyed. col and row are captured as grid positions when the editor is made.
      QObject::connect(line, &QLineEdit::textEdited, line,
                       [grid, col, row](const QString& text) { SafeCall([&] { grid->Edited(col, row, text); }); });
    }
    return editor;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      return true;  // the editor swallows Esc and the editing goes on
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  TStringGrid& grid_;
};

class TStringGrid::View final : public QTableView {
 public:
  explicit View(TStringGrid& grid) : QTableView(Unplaced()), grid_(grid) {
    // The corner above a fixed first column shows cell (0, 0), the heading of that column.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) corner_->installEventFilter(this);
  }
  void UpdateCorner() {
    if (corner_ != nullptr) corner_->update();
  }
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
  void Layout() { updateGeometries(); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Only paint events of the corner are handled here. Every other event goes on to the table
    // view's own filter.
    if (object != corner_ || event->type() != QEvent::Paint) return QTableView::eventFilter(object, event);
    QStyleOptionHeader option;
    option.initFrom(horizontalHeader());  // the corner button itself is switched off
    option.rect = corner_->rect();
    option.text = grid_.Cells(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter painter(corner_);
    corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    // Returning true stops the button's own paint from running after this one.
    return true;
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (grid_.OnKeyDown) {
      const std::uint16_t original = VirtualKey(event->key());
      std::uint16_t key = original;
      SafeCall([&] { grid_.OnKeyDown(&grid_, key, event->modifiers()); });
      // A key is eaten only if it mapped to a code and the handler set that code to 0. A key with
      // no code, or one left unchanged or changed to another code, goes on to the view.
      if (original != 0 && key == 0) {
        event->accept();
        return;
      }
    }
    QTableView::keyPressEvent(event);
  }

 private:
  TStringGrid& grid_;
  QAbstractButton* corner_ = nullptr;
};

TStringGrid::TStringGrid(TComponent* owner)
    : TWinControl(owner, new View(*this)), cells_(5, std::vector<QString>(5)), model_(new Model(*this)) {
  View* view = TableView();
  view->setModel(model_);
  view->setItemDelegate(new Delegate(*this, view));
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  view->setShowGrid(true);
  view->setWordWrap(false);
  for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  view->verticalHeader()->setDefaultSectionSize(24);
  view->setCornerButtonEnabled(false);
  SetDefaultColWidth(64);
  // This runs Reshape once: it hides the vertical header and makes cell (0, 1), the first one
  // below the heading, current.
  SetFixedCols(0);
}

TStringGrid::~TStringGrid() {
  // Taking the model closes an open editor, which Qt follows with key events.
  OnKeyDown = nullptr;
  OnSetEditText = nullptr;
  TableView()->setModel(nullptr);
  delete model_;
}

TStringGrid::View* TStringGrid::TableView() const { return static_cast<View*>(Widget()); }

void TStringGrid::Reshape(const std::function<void()>& change) {
  // The current cell and the scroll position are read before the reset, which drops the view's
  // current index.
  const int col = Col();
  const int row = Row();
  const int top = TopRow();
  const int left = LeftCol();
  // For example, current cell (4, 3) in a grid cut to 3 columns and 2 rows becomes (2, 1) below.
  model_->Reset(change);
  View* view = TableView();
  // The vertical header is the fixed column, so it is shown only while there is one.
  view->verticalHeader()->setVisible(fixedCols_ > 0);
  // A grid that lost the current cell's row or column makes its last one current; one
  // that had no cell makes its first one current.
  SetCurrentCell(std::max(std::min(col, colCount_ - 1), fixedCols_),
                 std::max(std::min(row, RowCount() - 1), FixedRows()));
  SetTopRow(top);
  // Keeps the left column from going below the fixed column, which would give a negative scroll
  // value.
  SetLeftCol(std::max(left, fixedCols_));
}

void TStringGrid::SetColCount(int count) {
  Reshape([&] {
    colCount_ = std::max(0, count);
    // Each row is cut, or padded with empty texts, to the new width.
    for (auto& row : cells_) row.resize(static_cast<size_t>(colCount_));
  });
}

void TStringGrid::SetRowCount(int count) {
  Reshape([&] {
    // New rows come with colCount_ empty texts, and rows that are cut lose their texts.
    cells_.resize(static_cast<size_t>(std::max(0, count)), std::vector<QString>(static_cast<size_t>(colCount_)));
  });
}

void TStringGrid::SetFixedCols(int count) {
  // A count above 1 is taken as 1, and one below 0 as 0.
  Reshape([&] { fixedCols_ = std::clamp(count, 0, 1); });
}

void TStringGrid::SetDefaultColWidth(int width) {
  TableView()->horizontalHeader()->setDefaultSectionSize(width);
  // The fixed column's width is the vertical header's width, so it follows the default column
  // width.
  TableView()->verticalHeader()->setFixedWidth(width);
}

QString TStringGrid::Cells(int col, int row) const {
  if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_) return {};
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_) return;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
  model_->CellChanged(col, row);
  // Cell (0, 0) is also drawn in the corner by View's filter, so the corner is repainted too.
  if (col == 0 && row == 0) TableView()->UpdateCorner();
}

void TStringGrid::Edited(int col, int row, const QString& text) {
  if (row >= 0 && row < RowCount() && col >= 0 && col < colCount_) {
    // Unlike SetCells, no view update is sent here: the editor already shows the text, and setData
    // signals the change itself.
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
  }
  // OnSetEditText runs even for a position outside the grid.
  if (OnSetEditText) OnSetEditText(this, col, row, text);
}

int TStringGrid::Col() const {
  const QModelIndex current = TableView()->currentIndex();
  // With no current index, the first column that is not fixed is reported.
  return current.isValid() ? model_->GridCol(current.column()) : fixedCols_;
}

int TStringGrid::Row() const {
  // Without a row below the heading no cell is current: the heading row stands for none.
  const QModelIndex current = TableView()->currentIndex();
  return current.isValid() ? model_->GridRow(current.row()) : 0;
}

void TStringGrid::SetCurrentCell(int col, int row) {
  // A fixed position gives a negative model row or column and so an invalid index, and nothing
  // changes.
  const QModelIndex index = model_->index(row - FixedRows(), col - fixedCols_);
  if (!index.isValid()) return;
  // ClearAndSelect makes this cell the only selected one.
  TableView()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// With ScrollPerItem the scroll value counts view rows, so a value of 3 means grid row 4 is at the
// top.
int TStringGrid::TopRow() const { return TableView()->verticalScrollBar()->value() + FixedRows(); }

void TStringGrid::SetTopRow(int row) {
  // Updating the geometry first gives the scroll bar its range for the current counts; otherwise
  // setValue could be clamped to the old range.
  TableView()->Layout();
  TableView()->verticalScrollBar()->setValue(row - FixedRows());
}

int TStringGrid::LeftCol() const { return TableView()->horizontalScrollBar()->value() + fixedCols_; }

void TStringGrid::SetLeftCol(int col) {
  TableView()->Layout();
  TableView()->horizontalScrollBar()->setValue(col - fixedCols_);
}

bool TStringGrid::Editing() const { return TableView()->IsEditing(); }

}  // namespace vcl
